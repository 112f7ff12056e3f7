/*
 * Drives pooled speech bubbles from a queued line of dialog to the finished drawing, and the
 * typewriter on its own. The fixture binds a camera and an audio player, then a speaker attached
 * to a body asks the creator for bubbles. Simulated time moves the dialog on, while the tests
 * sample text, voice volume, position, size and rendered pixels.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/SceneReader.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Camera/CameraController.h"
#include "GameCore/Dialogs/DialogData.h"
#include "GameCore/UI/SpeechBubbles/SmoothTextUpdater.h"
#include "GameCore/UI/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

namespace Tolvane2::UI::SpeechBubbles {
namespace {

using namespace Engine;
using Dialogs::DialogData;

class SpeechBubblesTest : public Testing::WorldTest {
protected:
    SpeechBubblesTest() {
        Services().BindInstance<CameraStuff::ICameraController>(Spawn<CameraStuff::CameraController>(R"({
            "rotation": [20, 50, 0], "Camera": {},
            "CameraController": {"_mainCamera": "."}, "disabled": ["CameraController"]})"));
        Services().BindInstance<Audio::IGlobalAudioPlayer>(
            Spawn<Audio::GlobalAudioPlayer>(R"({"prefab": "Prefabs/Services/GlobalAudioPlayer.json"})"));
        _creator = Spawn<SpeechBubblesCreatorPooled>(R"({"prefab": "Prefabs/Services/SpeechBubbles.json"})");
        _creator->Initialize();
    }

    /// Each message stays for a second.
    Ref<DialogData> Line(std::string_view messages) {
        // Doubled braces are literal ones for fmt. The document is held by pointer, so its address
        // stays the same when the vector grows.
        const Json& json = *_documents.emplace_back(std::make_unique<Json>(Json::Parse(fmt::format(
            R"({{"DialogData": {{"_messages": [{}], "_waitTimeBeforeHide": 1, "_visualData": "Data/Dialogs/Tints/Life.json",
                "_voiceToPlay": "Data/Dialogs/Voices/TireHappy1.json"}}}})",
            messages))));
        return dynamic_cast<DialogData&>(World::Get<Assets>().DataAssetOf(json, "Line", AssetSource()));
    }

    SpeechBubble& Say(Ref<DialogData> line) { return _creator->CreateSpeechBubble(line, _speaker); }

    /// What the bubble shows, read once a second until it has gone.
    std::vector<std::string> Watch(const SpeechBubble& bubble) {
        std::vector<std::string> messages;
        // The first look comes at 0.6 s and the rest a second apart, so with messages of one
        // second each look falls inside a different one. The cap of ten ends the loop should a
        // bubble never hide.
        for (RunFor(0.6); bubble.GetSceneObject().IsActiveSelf() && messages.size() < 10; RunFor(1))
            messages.push_back(bubble.GetComponentInChildren<Text>()->GetText());
        return messages;
    }

    std::vector<std::unique_ptr<Json>> _documents;
    Ref<SpeechBubblesCreatorPooled> _creator;
    // Has to be declared before _speaker, whose initializer takes it. Both are set up before the
    // constructor body binds the services.
    Transform& _body = Spawn(R"({"position": [3, 0, 9]})").GetTransform();
    Dialogs::DialogPlayer _speaker{_body, {0, 2, 0}, 1.5f};
};

TEST_F(SpeechBubblesTest, LinesWaitTheirTurnOnOneBubbleAndRepeatsAreDropped) {
    const auto first = Line(R"("a", "b")");
    const auto second = Line(R"("c")");
    const SpeechBubble& bubble = Say(first);
    // Asking again for the line being spoken adds nothing, and two requests for the second line
    // queue it once, which gives a, b, c.
    for (const auto& line : {first, second, second}) EXPECT_EQ(&Say(line), &bubble);

    EXPECT_THAT(Watch(bubble), ElementsAre("a", "b", "c"));
    EXPECT_FALSE(_speaker.HasSpeechBubble());

    const Vector3 scale = bubble.GetTransform().LocalScale();
    ASSERT_EQ(&Say(first), &bubble) << "it comes back from the pool";
    EXPECT_EQ(bubble.GetTransform().LocalScale(), scale);
    EXPECT_THAT(Watch(bubble), ElementsAre("a", "b"));
}

TEST_F(SpeechBubblesTest, EndingADialogDropsTheQueueAndSilencesTheVoice) {
    const SpeechBubble& bubble = Say(Line(R"("a")"));
    Say(Line(R"("b")"));
    const auto voice = bubble.GetComponent<AudioSource>();
    RunFor(0.1);
    EXPECT_GT(voice->Volume(), 0.5f);

    _speaker.EndCurrentDialog();
    RunFor(0.15);
    EXPECT_LT(voice->Volume(), 0.3f);
    // The wait inside Watch brings the time to 0.75 s after the end; the queued "b" would show up
    // here if it had survived.
    EXPECT_THAT(Watch(bubble), IsEmpty());
    EXPECT_THAT(Watch(Say(Line(R"("c")"))), ElementsAre("c"));
}

TEST_F(SpeechBubblesTest, ATintedBubbleStaysOverItsSpeakerAndFacesTheCamera) {
    const auto line = Line(R"("a")");
    const SpeechBubble& bubble = Say(line);
    const Transform& place = bubble.GetTransform();
    EXPECT_LT(glm::distance(place.Position(), Vector3(3, 2.6f, 9)), 0.001f);
    EXPECT_LT(Angle(place.Rotation(), Euler(20, 50, 0)), 0.1f);
    EXPECT_EQ(bubble.GetComponentInChildren<Image>()->GetColor(), line->VisualData()->GetColor());

    _body.SetPosition({0, 0, 20});
    Step();
    EXPECT_LT(glm::distance(place.Position(), Vector3(0, 2.6f, 20)), 0.001f);
}

TEST_F(SpeechBubblesTest, TheBackgroundGrowsFastAndShrinksSlowly) {
    const SpeechBubble& bubble = Say(Line(R"("a rather long message", "short")"));
    const auto margin = [&] {
        return bubble.GetComponentInChildren<Image>()->GetRectTransform().Size().x -
               bubble.GetComponentInChildren<Text>()->GetRectTransform().Size().x;
    };
    // At 0.25 s the background has already settled around the long message. At 1.25 s the text is
    // the short one but the background still lags, which widens the margin; by 1.95 s it is back
    // to about 110.
    RunFor(0.25);
    EXPECT_NEAR(margin(), 110, 1);
    RunFor(1);
    EXPECT_GT(margin(), 150);
    RunFor(0.7);
    EXPECT_NEAR(margin(), 110, 1);
}

TEST_F(SpeechBubblesTest, EffectsNearerTheCameraLeaveTheBubbleReadable) {
    // A bubble floats 2.6 above its body, so that height is taken off to put it 8 units along the
    // view axis. The puff then sits at 0.7 of that distance, about 5.6 units.
    _body.SetPosition(Euler(20, 50, 0) * FORWARD * 8.0f - Vector3(0, 2.6f, 0));  // the bubble ahead of the camera
    const SpeechBubble& bubble = Say(Line(R"("Look at me")"));
    RunFor(0.5);
    const Vector3 text = bubble.GetComponentInChildren<Text>()->GetTransform().Position();
    auto& puff = Spawn<ParticleSystem>(fmt::format(
        R"({{"position": [{}, {}, {}], "ParticleSystem": {{"lifetime": 10, "size": 3, "startColor": {{"color": "#FF00FF"}},
            "sortingOrder": 3}}}})",
        text.x * 0.7f, text.y * 0.7f, text.z * 0.7f));
    puff.Emit(1);
    Step();
    const Testing::Picture picture = Testing::Look();
    EXPECT_GT(picture.Count({1, 0, 1}), 1000) << "the puff is around the bubble";
    EXPECT_THAT(picture.AtWorld(text), Not(Testing::IsColor({1, 0, 1})));
    constexpr Color INK{34 / 255.0f, 24 / 255.0f, 74 / 255.0f};
    EXPECT_GT(picture.Count(INK), 20) << "the dark letters";
}

TEST_F(SpeechBubblesTest, TheTypewriterHesitatesBeforePunctuationAndKeepsCharactersWhole) {
    SmoothTextUpdater typewriter;
    int tick = 0;  // of 0.06 s
    std::vector<std::string> heard;
    typewriter.TextUpdated.Add(this, [&](std::string_view text) { heard.push_back(fmt::format("{}:{}", tick, text)); });
    typewriter.AllMessageShowed.Add(this, [&] { heard.emplace_back("done"); });

    typewriter.ShowText("");
    typewriter.ShowText("O, é!");
    for (tick = 1; tick < 20; ++tick) typewriter.Update(0.06f);
    // The empty text raises no event, and the first letter appears at once, at tick 0. The comma
    // waits until tick 4, or 0.24 s. The é takes more than one byte in UTF-8 yet arrives in a
    // single step, at tick 7.
    EXPECT_THAT(heard, ElementsAre("0:O", "4:O,", "6:O, ", "7:O, é", "8:O, é!", "done"));
}

}
}
