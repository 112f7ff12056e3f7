/*
 * Prepares authored tweens once, without letting them start by themselves, and then starts them
 * together on request.
 */
#include "GameCore/Level/DistanceFlags/AnimatedObject.h"

#include "Engine/Engine.h"
#include "Engine/Tween/TweenAnimation.h"

namespace Tolvane2::Level {

using namespace Engine;

void AnimatedObject::Describe(Fields& field) {
    field("_playOnAwake", _playOnAwake);
    field("_animations", _animations);
}

void AnimatedObject::Initialize() {
    if (std::exchange(_initialized, true)) return;
    for (const Ref<TweenAnimation>& animation : _animations) {
        animation->SetAutoPlay(false);
        animation->CreateTween();
    }
    // Play calls Initialize again, which returns at once because the flag is already set.
    if (_playOnAwake) Play();
}

void AnimatedObject::Play() {
    // Lets a caller play the object even if its tweens have not been made yet.
    Initialize();
    for (const Ref<TweenAnimation>& animation : _animations) animation->Play();
}

}
