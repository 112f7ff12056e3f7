/*
 * Shows one ad from a prefab, counts the time it has been open and passes on clicks. Closing
 * destroys the scene object, and that is what the ad network waits for.
 */
#include "Platform/Desktop/TestAds/TestAdView.h"

#include "Engine/Data/Assets.h"
#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Platform::Desktop {

using namespace Engine;

Ref<TestAdView> TestAdView::Open(std::string_view prefabPath) {
    const Ref<TestAdView> view = Instantiate(Assets::Load<TestAdView>(prefabPath));
    KeepAcrossScenes(view->GetSceneObject());
    return view;
}

void TestAdView::Describe(Fields& field) {
    field("_linkButton", _linkButton);
    field("_background", _background);
    field("_closeButton", _closeButton);
    field("_progress", _progress);
    field("_status", _status);
    field("_waitingText", _waitingText);
    field("_watchedText", _watchedText);
    field("_duration", _duration);
}

// The link button is required, while the close button may be missing.
void TestAdView::OnCreate() {
    _linkButton->Clicked.Add(this, [this] { Clicked.Raise(); });
    if (_closeButton) _closeButton->Clicked.Add(this, &TestAdView::Close);
}

// Time is counted even without a status text. With a duration of 5 and 1.2 seconds watched, the
// bar is at 0.24 and the text says 4, as rounding up avoids a 0 before the end. A duration of 0
// counts as watched, so nothing is divided by it.
void TestAdView::OnUpdate() {
    _watchedSeconds += Time::UnscaledDeltaTime();
    if (!_status) return;
    _progress->SetFillAmount(IsWatched() ? 1 : _watchedSeconds / _duration);
    if (IsWatched())
        _status->SetText(_watchedText);
    else
        _status->Format("{} {}", _waitingText, CeilToInt(_duration - _watchedSeconds));
}

void TestAdView::SetBackgroundColor(Color color) { _background->SetColor(color); }

void TestAdView::Close() { Destroy(GetSceneObject()); }

}
