/*
 * Declares the tweens of UI objects. The targets are only forward declared, so a caller includes
 * the header of the one it animates.
 */
#pragma once

#include "Engine/Tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Tweens {

Tween AnchoredMove(RectTransform& target, Vector2 position, float duration);
Tween Tint(Graphic& target, Color color, float duration);
Tween Fade(Graphic& target, float alpha, float duration);
Tween Fade(CanvasGroup& target, float alpha, float duration);
Tween FillAmount(Image& target, float amount, float duration);

}

}
