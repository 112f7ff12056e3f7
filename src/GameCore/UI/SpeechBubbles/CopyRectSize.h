#pragma once

#include "Engine/UI/RectTransform.h"

namespace Tolvane2::UI::SpeechBubbles {

/// Keeps one rectangle a margin larger than another, growing fast and shrinking slowly. Its owner updates it each
/// frame.
class CopyRectSize {
public:
    void Initialize() { _currentSize = _target->SizeDelta(); }
    void UpdateSize();

    void Describe(Engine::Fields& field);

private:
    Engine::Ref<Engine::RectTransform> _target;
    Engine::Ref<Engine::RectTransform> _copySizeFrom;
    Engine::Vector2 _addToSize{40, 40};
    float _growSmoothTime = 0.05f;   // scaled seconds
    float _shrinkSmoothTime = 0.2f;  // scaled seconds
    Engine::Vector2 _currentSize{};
    Engine::Vector2 _sizeVelocity{};
};

}
