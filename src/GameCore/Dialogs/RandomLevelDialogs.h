#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/RepeatingActionTimer.h"
#include "GameCore/Tire/Visual/TireVisual.h"
#include "GameModules/Helpers/SaveData/SerializableDictionary.h"

namespace Tolvane2::Level::Details {

/// The scene's chatter. At the ramp the tire says something now and then, pulling the face to match, and comments on
/// its upgrades; on the road, riders shout when it comes near. Times are scaled seconds.
class RandomLevelDialogs final : public Engine::Component {
public:
    using Lines = std::vector<Engine::Ref<Dialogs::DialogData>>;

    void Construct(Engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> speechBubbleCreator,
                   Engine::Ref<Obstacles::IObstaclesCreator> obstaclesCreator, Engine::Ref<Tires::Tire> mainTire,
                   Engine::Ref<TireLauncher> tireLauncher, Engine::Ref<UI::MainCanvas> mainCanvas);

    bool CanPlayCreatureDialog() const { return _creatureDialogPassedTime >= _minDelayBetweenBikerDialogs; }

    /// False, with nothing queued, when the tire is speaking already or the upgrade cards are closed.
    bool PlayTireDialog(const Lines& dialogVariants);
    void PlayRandomEmotionDialog();
    void OnDetectedNearCreature(Creatures::Creature& creature);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;

    float _firstTireDialogDelay = 3;
    Helpers::RangeFloat _delayBetweenPlayerChillDialogs{10, 20};
    float _minDelayBetweenBikerDialogs = 10;
    Lines _randomBikerDialogs;
    Lines _lifeUpgradeDialogs;
    Lines _massUpgradeDialogs;
    Lines _incomeUpgradeDialogs;
    Kestrune::DictionarySerializable<Tires::TireEmotion, Lines> _tireDialogs;

    Engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<TireLauncher> _tireLauncher;
    Engine::Ref<UI::MainCanvas> _mainCanvas;

    std::optional<RepeatingActionTimer> _playerChillDialogsTimer;
    float _creatureDialogPassedTime = 1000;  // the first rider may speak at once
    int _lastSelectedIndex = -1;             // shared by all of the tire's lists
};

}
