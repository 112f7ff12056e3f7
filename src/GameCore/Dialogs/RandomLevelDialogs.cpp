/*
 * Decides when the tire and the riders speak and picks their lines. OnStart sets up a repeating
 * timer for the tire's idle lines and subscribes to nearby riders and to the level changes of
 * three tire properties; OnUpdate advances that timer and the riders' cooldown. Tire lines go
 * through PlayTireDialog, which refuses while the setup buttons are closed, while the tire has a
 * bubble, or when the list is empty. Rider lines take a path of their own, held back by the
 * cooldown.
 */
#include "GameCore/Dialogs/RandomLevelDialogs.h"

#include "Engine/Engine.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Dialogs/DialogData.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"

using namespace Engine;

namespace Tolvane2::Level::Details {

namespace {

int RandomIndex(const RandomLevelDialogs::Lines& lines) { return Random::Range(0, static_cast<int>(lines.size())); }

}

void RandomLevelDialogs::Describe(Fields& field) {
    field("_firstTireDialogDelay", _firstTireDialogDelay);
    field("_delayBetweenPlayerChillDialogs", _delayBetweenPlayerChillDialogs);
    field("_minDelayBetweenBikerDialogs", _minDelayBetweenBikerDialogs);
    field("_randomBikerDialogs", _randomBikerDialogs);
    field("_lifeUpgradeDialogs", _lifeUpgradeDialogs);
    field("_massUpgradeDialogs", _massUpgradeDialogs);
    field("_incomeUpgradeDialogs", _incomeUpgradeDialogs);
    field("_tireDialogs", _tireDialogs);
}

void RandomLevelDialogs::Construct(Ref<UI::SpeechBubbles::ISpeechBubbleCreator> speechBubbleCreator,
                                   Ref<Obstacles::IObstaclesCreator>, Ref<Tires::Tire> mainTire,
                                   Ref<TireLauncher> tireLauncher, Ref<UI::MainCanvas> mainCanvas) {
    _speechBubbleCreator = speechBubbleCreator;
    _mainTire = mainTire;
    _tireLauncher = tireLauncher;
    _mainCanvas = mainCanvas;
}

void RandomLevelDialogs::OnStart() {
    _playerChillDialogsTimer.emplace([this] { PlayRandomEmotionDialog(); }, _delayBetweenPlayerChillDialogs);
    // With the defaults, the first idle line waits 3 seconds instead of a draw from 10 to 20.
    _playerChillDialogsTimer->SetCurrentWaitTime(_firstTireDialogDelay);

    _mainTire->CreatureSlowTimeDetector()->DetectedCreature.Add(this, &RandomLevelDialogs::OnDetectedNearCreature);
    _mainTire->LifeProperty()->LevelChanged.Add(this, [this] { PlayTireDialog(_lifeUpgradeDialogs); });
    _mainTire->MassProperty()->LevelChanged.Add(this, [this] { PlayTireDialog(_massUpgradeDialogs); });
    _mainTire->IncomeProperty()->LevelChanged.Add(this, [this] { PlayTireDialog(_incomeUpgradeDialogs); });
}

void RandomLevelDialogs::OnUpdate() {
    _creatureDialogPassedTime += Time::DeltaTime();
    _playerChillDialogsTimer->Update(Time::DeltaTime());
}

bool RandomLevelDialogs::PlayTireDialog(const Lines& dialogVariants) {
    Dialogs::DialogPlayer& speaker = _mainTire->GetDialogPlayer();
    if (!_mainCanvas->GetTireSetupButtons()->IsOpened() || speaker.HasSpeechBubble() || dialogVariants.empty())
        return false;

    const int index = RandomIndex(dialogVariants);
    // A single redraw makes repeats rarer but does not rule them out: with four equally likely
    // lines, the same index comes twice running with a chance of 1/16 instead of 1/4.
    _lastSelectedIndex = index == _lastSelectedIndex ? RandomIndex(dialogVariants) : index;
    // A tire line of either sort restarts the idle wait, so chatter does not follow right after an
    // upgrade comment. The timer exists only from OnStart on, hence the test.
    if (_playerChillDialogsTimer) _playerChillDialogsTimer->ResetPassedTime();
    _speechBubbleCreator->CreateSpeechBubble(dialogVariants[_lastSelectedIndex], speaker);
    return true;
}

void RandomLevelDialogs::PlayRandomEmotionDialog() {
    if (_tireDialogs.Count() == 0) return;
    const auto& [emotion, lines] = *(_tireDialogs.begin() + Random::Range(0, _tireDialogs.Count()));
    // The face changes only if the line was really shown; a refused attempt leaves the tire as it
    // was.
    if (PlayTireDialog(lines)) _mainTire->Visual()->PlayEmotion(emotion);
}

void RandomLevelDialogs::OnDetectedNearCreature(Creatures::Creature& creature) {
    if (!CanPlayCreatureDialog() || _randomBikerDialogs.empty()) return;
    // Restarted only when a rider gets to speak. If each detection did it, a steady stream of
    // riders would keep them all silent.
    _creatureDialogPassedTime = 0;
    _speechBubbleCreator->CreateSpeechBubble(_randomBikerDialogs[RandomIndex(_randomBikerDialogs)], creature);
}

}
