/*
 * Draws the loading cover in several looks, each with a stepped animation and an instant form.
 * `SteppedFader` runs a look's `Animate` as a routine and calls back when it ends; a new request
 * stops the routine under way. The looks share small helpers that end running tweens before they
 * move or fade something, so an interrupted animation does not fight the next one. The looks with
 * `OnCreate` note positions or build their parts there, before these are animated.
 */
#include "GameModules/Core/SceneFader/SteppedFaders.h"

#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiTweens.h"
#include "GameModules/Helpers/Extensions.h"

namespace Kestrune::SceneFader {

using namespace Engine;

namespace {

// One number for alpha, scale and fill amount alike: 1 covers, 0 is gone.
float Level(bool isShown) { return isShown ? 1 : 0; }

/// Moves or sets one coordinate of the anchored position, in place of any move under way.
void Slide(RectTransform& rect, int axis, float value, float duration = 0) {
    // Comes before the position is read, so that the new move starts from where the old one was
    // stopped, and the old one cannot overwrite the result.
    Tweens::KillAll(rect);
    Vector2 position = rect.AnchoredPosition();
    // Axis 0 is x and 1 is y. The other coordinate keeps its present value.
    position[axis] = value;
    if (duration > 0)
        Tweens::AnchoredMove(rect, position, duration);
    else
        rect.SetAnchoredPosition(position);
}

// The counterpart of `Slide` for alpha. Without a duration the value is set within the call, which
// is what the `SetAtOnce` methods need.
template <class T>
void FadeOrSet(T& target, float alpha, float duration = 0) {
    Tweens::KillAll(target);
    if (duration > 0)
        Tweens::Fade(target, alpha, duration);
    else
        target.SetAlpha(alpha);
}

// Gives back the copy, not the template, so a caller can adjust it without touching the template.
template <class T>
T& AddCopy(Ref<T> original, Ref<Transform> parent) {
    T& copy = *Instantiate(original, parent);
    Extensions::SetActive(copy);
    return copy;
}

}

// Stopping the routine also drops its pending callback. The object is switched on first, in case
// it was inactive.
void SteppedFader::ShowImmediately() {
    StopAllRoutines();
    GetSceneObject().SetActive(true);
    SetAtOnce(true);
}

// Leaves the scene object active; only `SetAtOnce` takes the look away.
void SteppedFader::HideImmediately() {
    StopAllRoutines();
    SetAtOnce(false);
}

// The callback of a stopped routine is not called, as the call comes at that routine's end. Tweens
// it had started are ended by the look, when it animates or sets the same parts.
void SteppedFader::Begin(bool isShowing, Action callback) {
    StopAllRoutines();
    StartRoutine(AnimateAndCall(isShowing, std::move(callback)));
}

// The callback is taken by value, so the routine owns it while it waits. It is called without a
// check and must be set; `SceneFaderController` passes a lambda in both cases.
Routine SteppedFader::AnimateAndCall(bool isShowing, Action callback) {
    co_await Animate(isShowing);
    callback();
}

void FaderLogosScaleAnimation::Describe(Fields& field) {
    field("items", items);
    field("itemAppearTime", itemAppearTime);
    field("itemHideTime", itemHideTime);
    field("itemAnimationDelay", itemAnimationDelay);
    field("itemAnimationEase", itemAnimationEase);
}

// Items start one after another, with a delay before the first as well. Four items with a delay of
// 0.1 and a time of 0.5 start at 0.1 to 0.4 seconds, and the last is done at 0.9.
Routine FaderLogosScaleAnimation::Animate(bool isShowing) {
    const float time = isShowing ? itemAppearTime : itemHideTime;
    for (const Ref<Transform>& item : items) {
        co_await Seconds(itemAnimationDelay);
        Tweens::KillAll(*item);
        Tweens::Scale(*item, Level(isShowing), time).SetEase(itemAnimationEase);
    }
    // Lets the item started last finish before the callback.
    co_await Seconds(time);
}

void FaderLogosScaleAnimation::SetAtOnce(bool isShown) {
    // The order makes no difference to the values set here, but `Shuffle` works in place, so the
    // next `Animate` takes the items in a new order.
    for (const Ref<Transform>& item : Extensions::Shuffle(items)) {
        Tweens::KillAll(*item);
        item->SetLocalScale(Vector3(Level(isShown)));
    }
}

void FaderUpToDownAnimation::Describe(Fields& field) {
    field("upImage", upImage);
    field("downImage", downImage);
    field("animationTime", animationTime);
    field("upImageTargetY", upImageTargetY);
    field("downImageTargetY", downImageTargetY);
}

// The authored heights are the covering positions. They must be read before the first `Slide`,
// which would change them.
void FaderUpToDownAnimation::OnCreate() {
    upImageStartY = upImage->AnchoredPosition().y;
    downImageStartY = downImage->AnchoredPosition().y;
}

// A show brings the upper picture in and then swaps the lower one into view; a hide slides the
// lower one away and parks the upper for the next show. Either takes half of `animationTime`: with
// 1, the cover closes in 0.5 seconds and opens in 0.5.
Routine FaderUpToDownAnimation::Animate(bool isShowing) {
    Slide(isShowing ? *upImage : *downImage, 1, isShowing ? upImageStartY : downImageTargetY, animationTime / 2);
    co_await Seconds(animationTime / 2);
    // No duration, so this picture jumps. On a show it is in place before the upper one is
    // switched off, all in one frame, and the cover has no gap.
    Slide(isShowing ? *downImage : *upImage, 1, isShowing ? downImageStartY : upImageTargetY);
    upImage->GetSceneObject().SetActive(!isShowing);
    downImage->GetSceneObject().SetActive(true);
    // Puts the callback a frame after the swap.
    co_await NextFrame();
}

void FaderUpToDownAnimation::SetAtOnce(bool isShown) {
    // Hidden, the upper picture waits off the screen as after an animated hide; at its start it would cover it.
    Slide(*upImage, 1, isShown ? upImageStartY : upImageTargetY);
    // At its start in both states: hidden, it is switched off, so its place does not show.
    Slide(*downImage, 1, downImageStartY);
    upImage->GetSceneObject().SetActive(!isShown);
    downImage->GetSceneObject().SetActive(isShown);
}

void FaderCloudAnimation::Describe(Fields& field) {
    field("minMaxMoveTime", minMaxMoveTime);
    field("leftParts", leftParts);
    field("rightParts", rightParts);
    field("bgImage", bgImage);
    field("loadingText", loadingText);
}

// The authored x of a cloud is its place when shown; hidden, it goes to an anchored x of 0.
// `Slide` leaves the height alone.
void FaderCloudAnimation::OnCreate() {
    for (const Ref<Image>& cloud : leftParts)
        startLeftPartPos.push_back({cloud, cloud->GetRectTransform().AnchoredPosition().x});
    for (const Ref<Image>& cloud : rightParts)
        startRightPartPos.push_back({cloud, cloud->GetRectTransform().AnchoredPosition().x});
}

Routine FaderCloudAnimation::Animate(bool isShowing) {
    FadeOrSet(*bgImage, Level(isShowing), minMaxMoveTime.y);
    FadeOrSet(*loadingText, Level(isShowing), minMaxMoveTime.y);
    // Each cloud draws its own time, so they drift apart. With a range of 0.5 to 1, one may take
    // 0.7 seconds; the wait below lasts the full 1, the longest possible, and so covers them and
    // both fades.
    for (const auto* side : {&startLeftPartPos, &startRightPartPos})
        for (const auto& [cloud, startPosX] : *side)
            Slide(cloud->GetRectTransform(), 0, isShowing ? startPosX : 0,
                  Random::Range(minMaxMoveTime.x, minMaxMoveTime.y));
    co_await Seconds(minMaxMoveTime.y);
}

void FaderCloudAnimation::SetAtOnce(bool isShown) {
    FadeOrSet(*bgImage, Level(isShown));
    FadeOrSet(*loadingText, Level(isShown));
    for (const auto* side : {&startLeftPartPos, &startRightPartPos})
        for (const auto& [cloud, startPosX] : *side) Slide(cloud->GetRectTransform(), 0, isShown ? startPosX : 0);
}

void SquaresFader::Describe(Fields& field) {
    field("partPrefabs", partPrefabs);
    field("rowPrefab", rowPrefab);
    field("partParrent", partParrent);
    field("partsPerIterationCoef", partsPerIterationCoef);
    field("partCountCoef", partCountCoef);
    field("loadingText", loadingText);
}

void SquaresFader::OnCreate() {
    // `partCountCoef` acts as the size of a square in pixels, at least 1 to keep the division
    // sound. A screen of 1080 by 1920 with 120 gives 9 columns and 16 rows. The grid is built
    // once, from the size at this moment.
    const Vector2 counts = World::Get<Screen>().Size() / std::max(partCountCoef, 1.0f);
    const int columns = RoundToInt(counts.x);
    const int rows = RoundToInt(counts.y);
    // At least 1, because `Animate` divides by it. With 16 rows and a coefficient of 0.5 it is 8.
    partsPerIteration = std::max(RoundToInt(partsPerIterationCoef * static_cast<float>(rows)), 1);
    for (int y = 0; y < rows; ++y) {
        RectTransform& row = AddCopy(rowPrefab, partParrent);
        // Rows begin with different templates, which makes a chequered pattern: two templates give
        // 1, 0, 1 and then 0, 1, 0. At least two are needed, since the first row starts at index
        // 1.
        std::size_t next = y % 2 == 0 ? 1 : 0;
        for (int x = 0; x < columns; ++x) {
            parts.emplace_back(AddCopy(partPrefabs.at(next), row));
            next = (next + 1) % partPrefabs.size();
        }
    }
}

// The order is settled before the loop, anew for each show and hide; subclasses decide it.
Routine SquaresFader::Animate(bool isShowing) {
    ReorderParts();
    FadeOrSet(*loadingText, Level(isShowing), 0.3f);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        FadeOrSet(*parts[i], Level(isShowing), 0.1f);
        // Part 0 gets a frame to itself, then come full batches: with 8, parts 1 to 8, then 9 to
        // 16. The pace is counted in frames, so the whole length depends on the frame rate. The
        // short fades are not awaited and overlap between batches.
        if (i % static_cast<std::size_t>(partsPerIteration) == 0) co_await NextFrame();
    }
}

void SquaresFader::SetAtOnce(bool isShown) {
    FadeOrSet(*loadingText, Level(isShown));
    for (const Ref<Image>& part : parts) FadeOrSet(*part, Level(isShown));
}

void FaderRandomSquareAnimation::ReorderParts() { Extensions::Shuffle(parts); }

// Sorts by distance from a random point, so the change spreads outwards from it. Parts at equal
// distance keep their former order. The point is in screen pixels and is compared with transform
// positions, so both must share one space for the wave to start on the screen.
void FaderWaveSquareAnimation::ReorderParts() {
    const Screen& screen = World::Get<Screen>();
    const Vector3 origin{Random::Range(0, screen.Width()), Random::Range(0, screen.Height()), 0};
    std::ranges::stable_sort(
        parts, {}, [origin](const Ref<Image>& part) { return glm::distance(part->GetTransform().Position(), origin); });
}

void FaderWaveAnimation::Describe(Fields& field) {
    field("partPrefabs", partPrefabs);
    field("waveParrent", waveParrent);
    field("animationTime", animationTime);
    field("waveCount", waveCount);
    field("loadingText", loadingText);
}

// A fractional count is rounded up: 4.2 makes 5 bars. The fill side follows the index of the
// template, not of the bar: two templates alternate right and left, a single one fills every bar
// from the right.
void FaderWaveAnimation::OnCreate() {
    std::size_t next = 0;
    for (int i = 0; i < CeilToInt(waveCount); ++i) {
        Image& bar = AddCopy(partPrefabs.at(next), waveParrent);
        bar.SetFillMethod(next % 2 == 0 ? FillMethod::FromRight : FillMethod::FromLeft);
        parts.emplace_back(bar);
        next = (next + 1) % partPrefabs.size();
    }
}

// The bars run together and take the same time, so a single wait is enough. A bar stopped halfway
// goes on from its present fill.
Routine FaderWaveAnimation::Animate(bool isShowing) {
    for (const Ref<Image>& bar : parts) {
        Tweens::KillAll(*bar);
        Tweens::FillAmount(*bar, Level(isShowing), animationTime).SetEase(Ease::Linear);
    }
    FadeOrSet(*loadingText, Level(isShowing), animationTime);
    co_await Seconds(animationTime);
}

void FaderWaveAnimation::SetAtOnce(bool isShown) {
    for (const Ref<Image>& bar : parts) {
        // A fill tween still running would overwrite the amount set next.
        Tweens::KillAll(*bar);
        bar->SetFillAmount(Level(isShown));
    }
    FadeOrSet(*loadingText, Level(isShown));
}

}
