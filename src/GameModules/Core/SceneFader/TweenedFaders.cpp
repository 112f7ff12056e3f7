/*
 * Fades a cover in and out with tweens that run by themselves once started. Each animated show or
 * hide starts its tweens and returns at once, and the callback hangs on the completion of one main
 * tween or sequence. The immediate variants set the end state directly and take no callback. Two
 * of the covers share the label with its counting dots, while the one made of discs runs its
 * tweens in a sequence that is rebuilt for each show and hide.
 */
#include "GameModules/Core/SceneFader/TweenedFaders.h"

#include "Engine/Engine.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiTweens.h"

namespace Kestrune::SceneFader {

using namespace Engine;

void LoadingTextFader::Describe(Fields& field) {
    field("fadeTime", fadeTime);
    field("fadeEase", fadeEase);
    field("loadingText", loadingText);
    field("loadingTextStr", loadingTextStr);
    field("dotsSpeed", dotsSpeed);
}

// Pads an empty string with dots up to a width that cycles through 0 to 3. At game time 6.5 and
// one dot a second, the remainder by 4 is 2.5, which floors to 2 and gives "Loading..". The clamp
// keeps the width from going negative if the speed is.
void LoadingTextFader::RefreshLoadingText() {
    const int dots = Clamp(FloorToInt(std::fmod(Time::GameTime() * dotsSpeed, 4)), 0, 3);
    loadingText->Format("{}{:.<{}}", loadingTextStr, "", dots);
}

void FaderBlackScreenAnimation::Describe(Fields& field) {
    LoadingTextFader::Describe(field);
    field("content", content);
    field("circle", circle);
    field("_animations", _animations);
    field("circleRotateTime", circleRotateTime);
}

// The callback waits for the fade alone, since the rotation is endless and has no end to report.
// The dots are driven by the fade's updates, so they stop counting when it completes.
void FaderBlackScreenAnimation::Show(Action callback) {
    SetAnimationsPlaying(true);
    Tweens::Fade(*content, 1, fadeTime)
        .SetEase(fadeEase)
        .OnUpdate([this] { RefreshLoadingText(); })
        .OnComplete(std::move(callback));
    // Without this, a second show would add another endless rotation on top of the first.
    rotateCircleTween.Kill();
    // One loop is a full turn, and the linear ease keeps the speed even where one turn passes into
    // the next.
    rotateCircleTween = Tweens::RotateBy(circle->GetTransform(), {0, 0, -360}, circleRotateTime)
                            .SetEase(Ease::Linear)
                            .SetLoops(Tween::ENDLESS);
}

void FaderBlackScreenAnimation::Hide(Action callback) {
    // The circle and the authored tweens keep moving until the cover is gone. They are stopped
    // before the callback runs, so the caller finds them at rest.
    Tweens::Fade(*content, 0, fadeTime).SetEase(fadeEase).OnComplete([this, callback = std::move(callback)] {
        SetAnimationsPlaying(false);
        rotateCircleTween.Kill();
        callback();
    });
}

void FaderBlackScreenAnimation::ShowImmediately() {
    GetSceneObject().SetActive(true);
    content->SetAlpha(1);
    SetAnimationsPlaying(true);
}

void FaderBlackScreenAnimation::HideImmediately() {
    SetAnimationsPlaying(false);
    content->SetAlpha(0);
}

void FaderBlackScreenAnimation::SetAnimationsPlaying(bool arePlaying) {
    for (const Ref<TweenAnimation>& animation : _animations) arePlaying ? animation->Play() : animation->Pause();
}

void FaderScrollingAnimation::Describe(Fields& field) {
    LoadingTextFader::Describe(field);
    field("fadeImage", fadeImage);
    field("loadingCircle", loadingCircle);
    field("loadingTextCanvas", loadingTextCanvas);
}

void FaderScrollingAnimation::Show(Action callback) {
    Transform& picture = fadeImage->GetTransform();
    // The scroll lasts far longer than the fade and a hide doesn't stop it, so one from the last
    // show may still be running. It has to go before the picture is put back to its start.
    Tweens::KillAll(*fadeImage);
    Tweens::KillAll(picture);
    Tweens::KillAll(loadingCircle->GetTransform());
    picture.SetPosition(Vector3(0));

    Tweens::Fade(*loadingTextCanvas, 1, fadeTime).SetEase(fadeEase);
    Tweens::Fade(*loadingCircle, 1, fadeTime).SetEase(fadeEase);
    Tweens::Fade(*fadeImage, 1, fadeTime)
        .SetEase(fadeEase)
        .OnUpdate([this] { RefreshLoadingText(); })
        .OnComplete(std::move(callback));

    // With a fade of 0.5 s the scroll takes 10 s.
    const float scrollTime = fadeTime * 20;
    // A missing sprite gives 0, which leaves both the picture and the circle where they are.
    const float width = fadeImage->GetSprite() ? fadeImage->GetSprite()->Size().x : 0;
    Tweens::Move(picture, {-width, 0, 0}, scrollTime);
    // The width also serves as the angle in degrees: a sprite 1800 wide turns the circle five
    // times while the picture moves by its own width.
    Tweens::RotateBy(loadingCircle->GetTransform(), {0, 0, -width}, scrollTime).SetEase(Ease::Linear);
}

// The scroll goes on under the fade, and the next show ends it. Only the picture's fade carries
// the callback, and all three take the same time.
void FaderScrollingAnimation::Hide(Action callback) {
    Tweens::Fade(*loadingTextCanvas, 0, fadeTime);
    Tweens::Fade(*loadingCircle, 0, fadeTime);
    Tweens::Fade(*fadeImage, 0, fadeTime).SetEase(fadeEase).OnComplete(std::move(callback));
}

void FaderScrollingAnimation::ShowImmediately() {
    GetSceneObject().SetActive(true);
    SetAtOnce(1);
}

void FaderScrollingAnimation::SetAtOnce(float alpha) {
    fadeImage->SetAlpha(alpha);
    loadingTextCanvas->SetAlpha(alpha);
    // The next animated show writes the label again from its fade updates.
    loadingText->SetText("");
}

void FaderCircleAnimation::AnimationData::Describe(Fields& field) {
    field("image", image);
    field("showScaleSize", showScaleSize);
    field("hideScaleSize", hideScaleSize);
    field("showScaleDuration", showScaleDuration);
    field("hideScaleDuration", hideScaleDuration);
    field("showFadeDuration", showFadeDuration);
    field("hideFadeDuration", hideFadeDuration);
    field("showFadeOut", showFadeOut);
    field("scaleEase", scaleEase);
    field("fadeEase", fadeEase);
}

void FaderCircleAnimation::Describe(Fields& field) {
    field("animationItems", animationItems);
    field("logo", logo);
}

// Scale and fade of every item are joined, so they start together, and the callback belongs to the
// sequence as a whole, not to one item.
void FaderCircleAnimation::Show(Action callback) {
    GetSceneObject().SetActive(true);  // an immediate hide switched it off
    RestartSequence();
    for (const AnimationData& item : animationItems) {
        // An item that only flashes splits its fade time over two passes: 0.5 s becomes 0.25 s up
        // and 0.25 s back to the alpha it started from. The total stays the same.
        const int passes = item.showFadeOut ? 2 : 1;
        animationSequence
            .Join(Tweens::Scale(item.image->GetTransform(), item.showScaleSize, item.showScaleDuration)
                      .SetEase(item.scaleEase))
            .Join(Tweens::Fade(*item.image, 1, item.showFadeDuration / static_cast<float>(passes))
                      .SetEase(item.fadeEase)
                      .SetLoops(passes, LoopType::Yoyo));
    }
    animationSequence.OnComplete(std::move(callback));
}

void FaderCircleAnimation::Hide(Action callback) {
    RestartSequence();
    for (const AnimationData& item : animationItems) {
        // Shrinking starts from the full size even if the show was cut short.
        item.image->GetTransform().SetLocalScale(Vector3(item.showScaleSize));
        animationSequence
            .Join(Tweens::Scale(item.image->GetTransform(), item.hideScaleSize, item.hideScaleDuration)
                      .SetEase(item.scaleEase))
            .Join(Tweens::Fade(*item.image, 0, item.hideFadeDuration).SetEase(item.fadeEase));
    }
    animationSequence.OnComplete([this, callback = std::move(callback)] {
        // The callback comes before the clean-up, so it must not count on the images being reset
        // yet.
        callback();
        ClearImages();
    });
}

void FaderCircleAnimation::ShowImmediately() {
    GetSceneObject().SetActive(true);
    for (const AnimationData& item : animationItems) {
        item.image->GetTransform().SetLocalScale(Vector3(item.showScaleSize));
        item.image->SetAlpha(1);
    }
    logo->GetTransform().SetLocalScale(Vector3(0));
}

void FaderCircleAnimation::HideImmediately() {
    GetSceneObject().SetActive(false);
    ClearImages();
}

// Both directions drive the same images, so the running sequence has to end before a new one is
// filled.
void FaderCircleAnimation::RestartSequence() {
    animationSequence.Kill();
    animationSequence = Sequence(*this);
}

// Puts the items at the state a show grows from, whatever scale the hide ended on.
void FaderCircleAnimation::ClearImages() {
    for (const AnimationData& item : animationItems) {
        item.image->GetTransform().SetLocalScale(Vector3(0));
        item.image->SetAlpha(0);
    }
}

}
