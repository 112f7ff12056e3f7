/*
 * Drives the whole game through a playtest session. Boot or BootOnline must come first, for the
 * other helpers that touch the tire or the road read them from the session's view. Actions go
 * through real buttons or move the tire directly, and then run frames until the game shows the
 * result. A wait that runs out fails the test by ASSERT_TRUE, which leaves only the helper itself,
 * not the test that called it.
 */
#include "Support/PlayTest.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Level/FinishPoint.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Tire.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Support/Pointer.h"

namespace Testing {

using namespace Engine;
using namespace Tolvane2;
using namespace Kestrune::Modules::GameResources;

namespace {
constexpr double SECONDS_TO_SETTLE = 1;
}

void PlayTest::SaveVeteran(int coins, int shields) const {
    _data.Write("TireData.json", R"({"LifeLevel":3,"MassLevel":3,"MoneyLevel":3,"AdditionalLifeLevels":4,)"
                                 R"("LaunchesCount":1,"FullDeathsCount":2})");
    // Keys and values are parallel lists: 50 coins and 3 shields give [0,2] and [50,3], so key 0
    // holds 50 and key 2 holds 3.
    _data.Write("Resources.json", fmt::format(R"({{"resources":{{"Keys":[0,2],"Values":[{},{}]}}}})", coins, shields));
}

void PlayTest::Boot() {
    // The session was built on the game that Restart destroys, so it has to go first.
    _session.reset();
    // Must be set before Restart, which builds the new game from these options.
    _options.seed = _play.host.game.seed;
    Restart();
    _session.emplace(*_game, _play);
    ASSERT_TRUE(RunUntil([this] { return !!_session->View().tire; }));
    RunFor(SECONDS_TO_SETTLE);
}

void PlayTest::BootOnline(const std::function<bool()>& hasAnswered) {
    _session.reset();
    Restart();
    _session.emplace(*_game, _play);
    Step(3);
    // Await's frames last zero seconds, so no virtual time is used up while the server answers in
    // real time.
    ASSERT_TRUE(Await(hasAnswered));
    ASSERT_TRUE(RunUntil([this] { return !!_session->View().tire; }, 12));
    RunFor(SECONDS_TO_SETTLE);
}

bool PlayTest::HasRemoteConfig() { return OrbennaSpace::OrbennaRemoteConfig::Get().initialized; }

void PlayTest::Reload() {
    // This reference turns empty when the old scene's tire is gone. Without that check, the old
    // tire would satisfy the wait below at once.
    const Ref<Tires::Tire> before = Tire();
    ASSERT_TRUE(Press("Continue"));
    ASSERT_TRUE(RunUntil([&] { return !before && _session->View().tire; }));
    RunFor(SECONDS_TO_SETTLE);
}

testing::AssertionResult PlayTest::Press(std::string_view name) {
    // Looks 40 times, a quarter of a second apart, which gives a button ten virtual seconds to
    // appear. The first match decides: if its click fails, that failure is returned without
    // another try.
    for (int tries = 0; tries < 40; ++tries, RunFor(0.25))
        for (const Ref<Button>& button : Playtest::GameView::ReachableButtons())
            if (button->Name() == name) return Click(*button);
    return testing::AssertionFailure() << "No button '" << name << "' can be pressed";
}

void PlayTest::Launch() {
    ASSERT_TRUE(Press("Launch"));
    ASSERT_TRUE(RunUntil([this] { return _session->View().IsRolling(); }));
}

void PlayTest::Approach(const Transform& target, float metres) {
    // Flattened to the horizontal, so that a sloping target does not tilt the tire's course or its
    // start.
    const Vector3 forward = Normalized(ProjectOnPlane(target.Forward(), UP));
    const Vector3 position = target.Position() - forward * metres + UP * 0.7f;
    Tire().TeleportTo(position, LookRotation(forward));
    // At 18 metres a second, the default 10 metres take about 0.6 seconds and the 20 before the
    // finish about 1.1, well within the 3 seconds that the callers wait.
    Tire().Movement()->RigidBody()->SetVelocity(forward * 18.0f);
    Tire().CameraController()->TireFollowCamera()->ForceCameraPosition(position - forward * 5.0f,
                                                                       LookRotation(forward));
}

void PlayTest::ReachCheckpoint() {
    // Compared with the count from before, since earlier checkpoints are in the report too.
    const int before = Report().checkpoints;
    Approach(
        _session->View().progression->CurrentChunkGroup()->AllChunks().back()->PossibleSavePoint()->GetTransform());
    ASSERT_TRUE(RunUntil([&] { return Report().checkpoints > before; }, 3));
}

void PlayTest::ReachFinish() {
    Approach(FindComponent<Level::FinishPoint>()->GetTransform(), 20);
    ASSERT_TRUE(RunUntil([this] { return Tire().IsFinished(); }, 3));
}

int PlayTest::CurrentGroup() const { return _session->View().progression->CurrentChunkGroup()->GroupIndex(); }

int PlayTest::Shields() { return Services().Resolve<IGameResourcesService>()->GetCount(ResourceType::Shields); }

// A save that does not exist yet reads as an empty object.
Json PlayTest::Saved(const std::string& id) const { return Json::Parse(_data.Read(id + ".json").value_or("{}")); }

bool PlayTest::Shows(std::string_view text) {
    return std::ranges::any_of(FindComponents<Text>(),
                               [text](const Ref<Text>& label) { return label->GetText() == text; });
}

}
