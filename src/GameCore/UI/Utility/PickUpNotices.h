#pragma once

#include <memory>
#include <string>

#include "GameCore/Forward.h"
#include "GameCore/PickUps/PickUp.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"

namespace Tolvane2::UI::Utility {

/// Counts the star coins of a streak. The streak is over when the counter has faded away.
class RecentlyGainedStars final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tires::Tire> mainTire) { _mainTire = mainTire; }
    void ClearCounter() { _counter = 0; }

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnPickUpDetected(PickUps::PickUp& pickUp);

    Engine::Ref<Engine::Text> _gainedStarsLabel;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    Engine::Ref<Tires::Tire> _mainTire;
    int _counter = 0;
};

/// Lets a pop-up rise from its own place on the screen for each pick-up of one type.
class SimpleResourcePopUpMessage final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tires::Tire> mainTire, Engine::Ref<PopUp::IPopUpCreator> popUpCreator);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnPickUpDetected(PickUps::PickUp& pickUp);

    PickUps::PickUpType _pickUpType{};
    std::shared_ptr<Engine::Sprite> _icon;
    std::string _message = "+1";
    float _scale = 1;

    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<PopUp::IPopUpCreator> _popCreator;
};

}
