#include "Platform/Desktop/TestAds/TestAdView.h"

#include "Engine/Data/Assets.h"
#include "Engine/Engine.h"

namespace Platform::Desktop {

using namespace Engine;

Ref<TestAdView> TestAdView::Open(std::string_view prefabPath) {
    const Ref<TestAdView> view = Instantiate(Assets::Load<TestAdView>(prefabPath));
    KeepAcrossScenes(view->GetSceneObject());
    return view;
}

void TestAdView::Describe(Fields& field) { field("_duration", _duration); }

void TestAdView::OnUpdate() { _watchedSeconds += Time::UnscaledDeltaTime(); }

void TestAdView::SetBackgroundColor(Color) {}

void TestAdView::Close() { Destroy(GetSceneObject()); }

}
