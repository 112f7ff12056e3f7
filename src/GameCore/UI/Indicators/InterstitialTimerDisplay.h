#pragma once

#include <string>

#include "GameCore/Forward.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"

namespace Tolvane2::UI {

/// The countdown before an interstitial ad. It offers itself to the ads service when it starts, which then drives it.
class InterstitialTimerDisplay final : public Engine::Component {
public:
    void Construct(Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds) { _gameAds = gameAds; }
    void Initialize() { _displayer->Initialize(); }

    /// In seconds.
    void SetTimeLeft(float timeLeft, float totalTime);
    void Show() { _displayer->Show(); }
    void Hide() { _displayer->Hide(); }
    void HideImmediate() { _displayer->HideImmediate(); }

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<Engine::Text> _textLabel;
    std::string _format = "AD IN {0}";
    Engine::Ref<Engine::Image> _imageToFill;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
};

}
