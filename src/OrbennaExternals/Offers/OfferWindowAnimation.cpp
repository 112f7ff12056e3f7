/*
 * Moves an offer's window in and out with real-time tweens. `Show` clears leftover fades, runs its
 * start callback at once and schedules one delayed call, which fades both groups in and starts the
 * panel, header, bottom and item motions together. `Hide` runs its own start callback, fades both
 * groups out and cancels a show that is still waiting. The slides and item pops end at the poses
 * recorded in `OnCreate`, so that has to run before they are played.
 */
#include "OrbennaExternals/Offers/OfferWindowAnimation.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"

namespace Kestrune::OrbennaExternals {

using namespace Engine;

namespace {

constexpr float FADE_SECONDS = 0.1f;
constexpr float SETTLE_SECONDS = 0.3f;
constexpr float SLIDE_DISTANCE = 100;
constexpr float OVERSIZE = 1.1f;
constexpr float ITEM_INTERVAL = 0.05f;
constexpr float ITEM_GROW_SECONDS = 0.2f;
constexpr float ITEM_SETTLE_SECONDS = 0.1f;

// `OutBack` runs a little past its target and comes back, which gives the spring.
Tween Springy(Tween tween) { return tween.SetEase(Ease::OutBack).SetRealTime(); }

// Killing the group's earlier tweens first leaves one fade in charge of the alpha, so a show and a
// hide in quick succession do not pull against each other.
Tween FadeTo(CanvasGroup& group, float alpha) {
    Tweens::KillAll(group);
    return Tweens::Fade(group, alpha, FADE_SECONDS).SetRealTime();
}

// The start is an offset from the resting position: a part that rests at y = 40 with `fromAbove`
// 100 starts at 140, and with -100 at -60.
void SlideIn(RectTransform& part, Vector2 position, float fromAbove) {
    part.SetAnchoredPosition(position + Vector2(0, fromAbove));
    Springy(Tweens::AnchoredMove(part, position, SETTLE_SECONDS));
}

}

void OfferWindowAnimation::Describe(Fields& field) {
    field("content", content);
    field("background", background);
    field("header", header);
    field("bottom", bottom);
    field("panel", panel);
    field("bodyItems", bodyItems);
    field("rewardHolder", rewardHolder);
}

void OfferWindowAnimation::OnCreate() {
    // Later slides aim at these recorded positions, not at wherever a part happens to be, so an
    // interrupted slide cannot shift the resting place.
    _headerPosition = header->AnchoredPosition();
    _bottomPosition = bottom->AnchoredPosition();
    // Parallel to `bodyItems`: `AnimateItems` uses the same index for both, so the list must not
    // grow after this.
    for (const Ref<Transform>& item : bodyItems) _itemScales.push_back(item->LocalScale());
}

void OfferWindowAnimation::Show(const Action& onStart, Action onComplete) {
    // A fade-out that is still under way would take the window away from a frozen game.
    Tweens::KillAll(*content);
    Tweens::KillAll(*background);
    if (onStart) onStart();

    const auto bringIn = [this, onComplete = std::move(onComplete)] {
        ShowContent(onComplete);
        AnimatePanel();
        AnimateHeader();
        AnimateBottom();
        AnimateItems();
    };
    // Replaces a show still in its delay, so the content is not brought in twice.
    _delayedShow.Kill();
    _delayedShow = Tweens::DelayedCall(*this, _style.showDelay, bringIn).SetRealTime();
}

void OfferWindowAnimation::Hide(const Action& onStart, Action onComplete) {
    if (onStart) onStart();
    HideContent(std::move(onComplete));
    // Without this, a hide during the show delay would be followed by the window fading in again.
    _delayedShow.Kill();
    scaleTween.Kill();
}

void OfferWindowAnimation::ShowContent(Action onComplete) {
    // The background catches the pointer from the start of the fade, while the content takes input
    // only once its own fade has ended.
    background->SetBlocksPointer(true);
    FadeTo(*background, 1).OnComplete([this] { background->SetInteractable(true); });
    FadeTo(*content, 1).OnComplete([this, onComplete = std::move(onComplete)] {
        content->SetBlocksPointer(true);
        content->SetInteractable(true);
        if (onComplete) onComplete();
    });
}

void OfferWindowAnimation::HideContent(Action onComplete) {
    FadeOut(*background, {});
    // Only the content's fade carries the callback, so it is not run once per group.
    FadeOut(*content, std::move(onComplete));
}

void OfferWindowAnimation::FadeOut(CanvasGroup& group, Action onComplete) const {
    // Input stops at once, but the group blocks the pointer until its fade is over, so presses do
    // not fall through a window that is still visible.
    group.SetInteractable(false);
    FadeTo(group, 0).OnComplete([&group, style = _style, onComplete = std::move(onComplete)] {
        group.SetBlocksPointer(false);
        // This class does not activate the object again; that is left to its user before the next
        // show.
        if (style.deactivatesFadedGroups) group.GetSceneObject().SetActive(false);
        if (onComplete) onComplete();
    });
}

void OfferWindowAnimation::AnimatePanel() {
    panel->SetLocalScale(Vector3(OVERSIZE));
    Springy(Tweens::Scale(*panel, 1, SETTLE_SECONDS));
}

void OfferWindowAnimation::AnimateHeader() { SlideIn(*header, _headerPosition, SLIDE_DISTANCE); }

void OfferWindowAnimation::AnimateBottom() { SlideIn(*bottom, _bottomPosition, -SLIDE_DISTANCE); }

void OfferWindowAnimation::AnimateItems() {
    scaleTween.Kill();
    for (std::size_t i = 0; i < bodyItems.size(); ++i) {
        Transform& item = *bodyItems[i];
        // Items waiting for their turn stay invisible. Item 3 starts after 0.15 s and rests at
        // 0.45 s; one with a recorded scale of 2 grows to 2.2 and then settles at 2.
        item.SetLocalScale(Vector3(0));
        item.SetLocalRotation({});
        scaleTween = Sequence(item)
                         .Append(Springy(Tweens::Scale(item, _itemScales[i] * OVERSIZE, ITEM_GROW_SECONDS)))
                         .Append(Springy(Tweens::Scale(item, _itemScales[i], ITEM_SETTLE_SECONDS)))
                         .SetDelay(ITEM_INTERVAL * static_cast<float>(i))
                         .SetRealTime();
    }
}

void OfferWindowAnimation::AnimateRewardPanel(float from, float to, float duration) {
    const auto apply = [&holder = *rewardHolder](float value) {
        const Vector3 scale = holder.GetTransform().LocalScale();
        holder.SetAlpha(value);
        holder.GetTransform().SetLocalScale({scale.x, value, scale.z});
    };
    Tweens::KillAll(*rewardHolder);
    // Applied before the delay, so the panel waits in its starting state: from 0 to 1 it stays
    // flat and transparent until the tween begins.
    apply(from);
    Springy(Tweens::Between(*rewardHolder, from, to, duration, apply)).SetDelay(_style.rewardPanelDelay);
}

}
