/*
 * Checks the coroutine templates, the mesh and value helpers and the singleton base against exact
 * times and numbers. Coroutines run on _owner, and their callbacks write to _notes through Note,
 * so one list shows both the order and the real time of what happened. Frame lengths are fixed by
 * Step where the intermediate values matter.
 */
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"
#include "GameModules/Helpers/Extensions.h"
#include "GameModules/Helpers/MonoSingleton.h"
#include "GameModules/Helpers/SerializableValues.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Kestrune;
using namespace Kestrune::CoroutineTemplate;

struct Owner final : MonoSingleton<Owner> {};

class FrameworkHelpersTest : public Testing::WorldTest {
protected:
    // The stamp is real time, which keeps running at full speed when the time scale is lowered.
    // The action holds this fixture, so it must not run after the test has ended.
    Action Note(std::string what) {
        return [this, what] { _notes.push_back(fmt::format("{}@{:.1f}", what, Time::RealTime())); };
    }

    Owner& _owner = CreateObject("Owner").AddComponent<Owner>();
    std::vector<std::string> _notes;
};

TEST_F(FrameworkHelpersTest, DelaysRepeatsAndChainsKeepTheirTimes) {
    Time::SetTimeScale(0.5f);
    RepeatCoroutine(_owner, 2, 1, [this](int index) { Note(std::to_string(index))(); }, Note("end"));
    WaitAndDoCoroutineUnscaled(_owner, 1, Note("real"));
    WaitAndDoCoroutine(_owner, 0.1f, Note("stopped")).Stop();
    Chain(_owner, true, WaitAndDo, 0.1f, Note("first"))->Then(WaitAndDoCoroutine(_owner, 0.2f, Note("second")));
    RunFor(5);
    // At half speed each scaled second takes two: the repeats land at 2.0 and 4.0, while the
    // unscaled wait still ends at 1.0. The chained wait starts only when the first ends, so 0.1
    // becomes 0.2 and a further 0.2 becomes 0.6. The stopped one leaves no note.
    EXPECT_THAT(_notes, ElementsAre("first@0.2", "second@0.6", "real@1.0", "0@2.0", "1@4.0", "end@4.0"));
}

TEST_F(FrameworkHelpersTest, InterpolationsEndExactlyAndLeaveOtherAxesAlone) {
    std::vector<float> values;
    LerpCoroutine(_owner, 1, 10.0f, 20.0f, [&](float value) { values.push_back(value); }, Note("back"),
                  {.invokeOnceBeforeDelay = true, .delay = 0.5f, .pingPong = true});
    auto& image = Spawn<Image>(R"({"RectTransform": {}, "Image": {}})");
    ChangeAlpha(_owner, 1, image, 0.25f);
    MoveTo(_owner, 1, nullptr, {4, 5, 6}, {.axis = Axis::XZ});
    Rotate(_owner, 1, nullptr, {0, 270, 0});
    Step(2, 0.25);
    // Moves the owner halfway through its one second move. X and Z are written again by later
    // steps and still end at 4 and 6, but Y is outside the chosen axes and must keep this -1.
    _owner.GetTransform().SetPosition({0, -1, 0});
    Step(8, 0.25);
    // The first 10 is the call before the delay, the second the start after it. Quarter second
    // steps of a one second lerp then change by 2.5 up to 20 and back, ending at 0.5 + 1 + 1 = 2.5
    // seconds.
    EXPECT_THAT(values, ElementsAre(10, 10, 12.5, 15, 17.5, 20, 17.5, 15, 12.5, 10));
    EXPECT_THAT(_notes, ElementsAre("back@2.5"));
    EXPECT_EQ(_owner.GetTransform().Position(), Vector3(4, -1, 6));
    EXPECT_NEAR(_owner.GetTransform().EulerAngles().y, 270, 0.01f);
    EXPECT_EQ(image.Alpha(), 0.25f);
}

TEST_F(FrameworkHelpersTest, ABlendShapeBendsOnlyTheRenderersOwnCopy) {
    auto& renderer = Spawn<MeshRenderer>(R"({"MeshRenderer": {"mesh": "Cube"}})");
    const std::shared_ptr<const Mesh> cube = renderer.GetMesh();
    const auto tripled = std::make_shared<Mesh>(*cube);
    for (Vector3& vertex : tripled->vertices) vertex *= 3;
    Extensions::DoBlendShape(renderer, tripled, 0.5f, 0.1f);
    RunFor(0.2);
    // Halfway between v and 3v is 2v. Comparing with the mesh held from before also shows that it
    // was not bent: had both been the same object, the doubled vertex could not equal twice
    // itself.
    EXPECT_EQ(renderer.GetMesh()->vertices[0], cube->vertices[0] * 2.0f);
    // A target without vertices cannot be matched to the cube and is refused.
    EXPECT_THROW(Extensions::DoBlendShape(renderer, std::make_shared<Mesh>(), 1, 1), std::invalid_argument);
}

TEST_F(FrameworkHelpersTest, SmallHelpersHoldAtTheirEdges) {
    using namespace Extensions;
    std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
    // Results are indices into eight elements, so -2 becomes 0 and 9 becomes 7.
    EXPECT_THAT((std::array{ClampWithSize(list, -2), ClampWithSize(list, 1), ClampWithSize(list, 9)}),
                ElementsAre(0, 1, 7));
    EXPECT_FALSE(std::ranges::is_sorted(Shuffle(list)));
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // The upper bound is exclusive: from 0 and 1 with one excluded, only the other can come out.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomRangeWithout(0, 2, i % 2), 1 - i % 2);
    // The input is beyond the source range and is held at its end; unclamped it would give 10.5.
    EXPECT_EQ(Remap(15, 0, 10, 0, 7), 7);
    EXPECT_EQ(UppercaseWords(Remove("go, go far", ",")), "Go Go Far");
    EXPECT_EQ(InSeconds(ConvertFromTimestamp(0)), 62'135'596'800);
    EXPECT_EQ(ConvertToTimestamp(ConvertFromTimestamp(2.5)), 2);
    EXPECT_EQ(ToJson(ToColorSerializable({1, 0.5f, 0, 1})), R"({"r":1.0,"g":0.5,"b":0.0,"a":1.0})");

    auto& rect = *Spawn(R"({"RectTransform": {"size": 100}, "children": [{"RectTransform": {"anchor": "Stretch"}}]})")
                      .GetTransform()
                      .Child(0)
                      .GetComponent<RectTransform>();
    SetLeft(rect, 10);
    SetTop(rect, 30);
    // The child fills a parent of 100, so an inset of 10 on the left leaves 90 of width and 30 at
    // the top leaves 70 of height.
    EXPECT_EQ(rect.Size(), Vector2(90, 70));

    EXPECT_EQ(Owner::Instance().Get(), &_owner);
    Destroy(_owner);
    Step();
    EXPECT_FALSE(Owner::Instance());
    // Only the request made after the owner was destroyed may log; the earlier one found it.
    EXPECT_EQ(CountLogged("Owner MonoSingleton is null"), 1);
}

}
