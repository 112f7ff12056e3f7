/*
 * Exercises the scene system with small components that write down what happens to them. Probe
 * appends its name and each life cycle call to the Journal, and a test compares the lines taken
 * since its last look with the expected order. Scenes and prefabs come from JSON, either inline or
 * written to a file of the test's data folder. Clock, Alarm and Sleeper form a short chain of
 * injected objects that shows which container owns what.
 */
#include "Engine/Data/Assets.h"
#include "Engine/Injection/Installer.h"
#include "Engine/Scene/SceneGraph.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;

enum class Mood { Calm, Wild };

struct Journal final : Object {
    std::vector<std::string> lines;
};

// Empties the journal as it reads, so each expectation sees only the lines added since the one
// before.
std::vector<std::string> TakeJournal() { return std::exchange(World::Get<Journal>().lines, {}); }

struct Tuning final : DataAsset {
    void Describe(Fields& field) override { field("speed", speed); }
    float speed = 1;
};

struct Probe final : Component {
    struct Link {
        void Describe(Fields& field) { field("target", target); }
        Ref<Transform> target;
    };

    void Describe(Fields& field) override {
        field("mood", mood);
        field("other", other);
        field("links", links);
        field("tuning", tuning);
        field("throws", throws);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // With no target set, following the reference throws, so neither this line's note nor the
        // update below is recorded.
        if (throws) other->Note("unreachable");
        Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // The result tells the sender whether the message was taken. When no component takes it, a
    // line is logged.
    bool OnMessage(std::string_view message, std::string_view argument) override {
        if (message == "Note") Note(argument);
        return message == "Note";
    }
    void Note(std::string_view what) const {
        World::Get<Journal>().lines.push_back(fmt::format("{} {}", Name(), what));
    }

    Mood mood = Mood::Calm;
    Ref<Probe> other;
    std::vector<Link> links;
    Ref<Tuning> tuning;
    bool throws = false;
};

struct IClock {
    virtual ~IClock() = default;
};
struct Clock final : Object, IClock {};
struct Alarm final : Object, IInitializable {
    explicit Alarm(Ref<IClock> clock) : clock(clock) {}
    void Initialize() override { World::Get<Journal>().lines.emplace_back("alarm initialised"); }
    Ref<IClock> clock;
};
// Alarm has to be available both as itself, for Sleeper, and as IInitializable, so that Initialize
// is called once the scene is up.
struct AlarmInstaller final : Installer {
    void InstallBindings(Container& container) override { container.Bind<Alarm>().As<IInitializable>(); }
};
struct Sleeper final : Component {
    void Construct(Ref<Alarm> given) { alarm = given; }
    Ref<Alarm> alarm;
};

class SceneTest : public Testing::WorldTest {
protected:
    SceneTest() {
        World::Get<Journal>();
        // JSON can name only registered types, so this has to come before a test spawns anything.
        // Sleeper is added separately because its Construct takes injected arguments.
        Types().Add<Probe, Tuning, AlarmInstaller>();
        Types().AddInjected<Sleeper>();
    }
    std::string File(const std::string& name, std::string_view content) { return _data.Write(name, content).string(); }
};

TEST_F(SceneTest, LifeCycleFollowsActivityInCreationOrder) {
    SceneObject& a = Spawn(R"({"name": "A", "Probe": {}, "children": [
        {"name": "B", "active": false, "Probe": {}}, {"name": "C", "Probe": {}, "disabled": ["Probe"]}]})");
    SceneObject& b = a.GetTransform().Find("B")->GetSceneObject();
    const Ref<Probe> c = a.GetTransform().Find("C")->GetComponent<Probe>();
    Step();
    // B is inactive and isn't even created yet. C's object is active but its component is
    // disabled, so it is created without being enabled, started or updated.
    EXPECT_THAT(TakeJournal(), ElementsAre("A create", "A enable", "C create", "A start", "A update"));

    c->SetEnabled(true);
    b.SetActive(true);
    Step();
    // Enabling and activating take effect at once, in the order of the calls. Starts wait for the
    // frame and go by creation order, so B starts before C although C was enabled first.
    EXPECT_THAT(TakeJournal(), ElementsAre("C enable", "B create", "B enable", "B start", "C start", "A update",
                                           "B update", "C update"));

    b.SetActive(false);
    Destroy(a);
    EXPECT_TRUE(c) << "destruction waits for the end of the frame";
    Step();
    // A and C still get their update in the frame that destroys them. Then each object is taken
    // down whole, parents first. B was disabled before, so it gets no second disable.
    EXPECT_THAT(TakeJournal(), ElementsAre("B disable", "A update", "C update", "A disable", "A destroy", "B destroy",
                                           "C disable", "C destroy"));
    EXPECT_FALSE(c);
    EXPECT_THROW(c->Name(), std::logic_error);
}

TEST_F(SceneTest, AnExceptionEndsOneCallOnly) {
    Spawn(R"({"name": "A", "Probe": {"throws": true}, "children": [{"name": "B", "Probe": {}}]})");
    Step(2);
    // B is updated in both frames although A, which comes before it, throws in each of them.
    EXPECT_EQ(std::ranges::count(TakeJournal(), "B update"), 2);
    EXPECT_THAT(TakeExceptions(), AllOf(SizeIs(2), Each(HasSubstr("null or destroyed reference to Probe"))));
}

TEST_F(SceneTest, CopiesRemapInnerReferencesAndShareOuterOnes) {
    const Probe& outside = Spawn<Probe>(R"({"name": "Outside", "Probe": {}})");
    Probe& original = Spawn<Probe>(R"({"name": "A", "Probe": {"mood": "Wild", "links": [{"target": "B"}],
        "tuning": {"Tuning": {"speed": 3}}}, "children": [{"name": "B", "position": [1, 0, 0]}]})");
    original.other = const_cast<Probe&>(outside);

    const Ref<Probe> copy = Instantiate(Ref<Probe>(original), {0, 5, 0}, Euler(0, 90, 0));
    EXPECT_EQ(copy->mood, Mood::Wild);
    EXPECT_EQ(copy->other.Get(), &outside);
    EXPECT_EQ(copy->tuning, original.tuning);
    EXPECT_EQ(copy->tuning->speed, 3);
    ASSERT_EQ(copy->links.at(0).target->Parent(), &copy->GetTransform());
    // The copy is turned by 90 degrees about y, which takes B's offset of (1, 0, 0) to (0, 0, -1),
    // and the position adds (0, 5, 0). The target is therefore the copied B and not the original.
    EXPECT_LT(glm::distance(copy->links[0].target->Position(), Vector3(0, 5, -1)), 1e-5f);
}

TEST_F(SceneTest, NestedPrefabsTakeOverridesAndKeepTheirOwnRoot) {
    const std::string inner = File("Inner.json", R"({"name": "Inner", "Probe": {"mood": "Wild"},
        "children": [{"name": "Leaf", "Probe": {"other": "/"}}]})");
    const SceneObject& root =
        Spawn(R"({"name": "Root", "Probe": {}, "children": [{"prefab": ")" + inner +
              R"(", "name": "Mine", "Probe": {"other": "/"}, "overrides": {"Leaf": {"scale": 2}}}]})");
    const Ref<Probe> mine = root.GetTransform().Find("Mine")->GetComponent<Probe>();
    const Transform& leaf = *root.GetTransform().Find("Mine/Leaf");
    EXPECT_EQ(mine->mood, Mood::Wild);
    // A slash means the root of the file it is written in. Mine gets its reference from the outer
    // text and points to Root, while Leaf's comes from the inner file and points to Mine. The mood
    // survives because the outer Probe sets only the other field.
    EXPECT_EQ(mine->other, root.GetComponent<Probe>());
    EXPECT_EQ(leaf.GetComponent<Probe>()->other, mine);
    EXPECT_EQ(leaf.LocalScale(), Vector3(2));
}

TEST_F(SceneTest, AuthoringMistakesNameFileObjectAndFieldAndLeaveNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Probe": {"mod": 1})", "Probe: unknown field 'mod'"},
        {R"("Probe": {"other": "../Nobody"})", "Probe: field 'other': there is no object '../Nobody'"},
        {R"("Probe": {"other": ".."})", "Probe: field 'other': there is no Probe at '..'"},
        {R"("Probe": {"tuning": "Gone.json"})", "Probe: field 'tuning': Gone.json: no such file"},
        {R"("Probe": {"mood": "Sad"})", "Probe: field 'mood': expected one of Calm, Wild"},
        {R"("Prob": {})", "Prob: unknown type 'Prob'"},
        {R"("postion": 1)", "postion: unknown key"},
    };
    const std::size_t objectsBefore = World::Get<SceneGraph>().ObjectCount();
    int number = 0;
    for (const auto& [content, complaint] : cases) {
        const std::string file =
            File(fmt::format("Scene{}.json", ++number),
                 fmt::format(R"({{"objects": [{{"name": "A", "children": [{{"name": "B", {}}}]}}]}})", content));
        EXPECT_THAT([&] { World::Get<Scenes>().LoadNow(file); },
                    ThrowsMessage<DataError>(HasSubstr(fmt::format("{}: object 'A/B': {}", file, complaint))));
        // The mistake sits in the child, after A has been begun, so a failed load has to remove
        // what it had already built.
        EXPECT_EQ(World::Get<SceneGraph>().ObjectCount(), objectsBefore);
    }
}

TEST_F(SceneTest, EachSceneHasItsOwnContainerUnderTheApplications) {
    auto& scenes = World::Get<Scenes>();
    scenes.ApplicationContainer().Bind<IClock, Clock>();
    const std::string file = File("Scene.json", R"({"objects": [
        {"name": "Bed", "active": false, "Sleeper": {}}, {"name": "Context", "AlarmInstaller": {}, "Probe": {}}]})");
    scenes.LoadNow(file);
    // Bed is inactive, so it writes nothing, but its Sleeper is injected all the same. The alarm
    // is initialised after the active objects are enabled.
    EXPECT_THAT(TakeJournal(), ElementsAre("Context create", "Context enable", "alarm initialised"));
    const Ref<Alarm> first = FindComponent<Sleeper>(true)->alarm;
    const Ref<IClock> clock = first->clock;
    const Ref<SceneObject> kept = CreateObject("Kept");
    KeepAcrossScenes(*kept);

    scenes.LoadNow(file);
    // The alarm belonged to the first scene's container and went with it. The clock is bound in
    // the application's container, so the second alarm gets the same one. Lookup doesn't go the
    // other way: the application can't see what a scene binds.
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);
    EXPECT_EQ(FindComponent<Sleeper>(true)->alarm->clock, clock);
    EXPECT_THAT([&] { scenes.ApplicationContainer().Resolve<Alarm>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("Nothing is bound to Alarm")));
}

TEST_F(SceneTest, BackgroundCopiesWaitUntilAllowedAndComeOneAFrame) {
    const auto original = Assets::Load<SceneObject>(File("Piece.json", R"({"name": "Piece"})"));
    const auto held = InstantiateInBackground(original);
    const auto second = InstantiateInBackground(original);
    const auto third = InstantiateInBackground(original);
    held->SetAllowSceneActivation(false);
    Step();
    // The held copy doesn't block the queue. The single frame goes to the second one, and the
    // third has to wait for its turn.
    EXPECT_TRUE(!held->IsDone() && second->Result()->IsActiveInHierarchy() && !third->IsDone());
    held->SetAllowSceneActivation(true);
    Step(2);
    EXPECT_TRUE(held->Result() && third->Result());
}

TEST_F(SceneTest, MessagesReachAnObjectByName) {
    Spawn(R"({"name": "A", "Probe": {}})");
    SendMessage("A", "Note", "hello");
    SendMessage("A", "Other", "");
    EXPECT_THAT(TakeJournal(), Contains("A hello"));
    EXPECT_EQ(CountLogged("Nothing on 'A' takes 'Other'"), 1);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    Transform& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [10, 70, 30], "scale": 2})").GetTransform();
    Transform& child = Spawn(R"({"position": [4, 5, 6], "rotation": [0, 45, 0]})").GetTransform();
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.Position(), Vector3(4, 5, 6)), 1e-4f);
    EXPECT_LT(Angle(child.Rotation(), Euler(0, 45, 0)), 0.01f);
    EXPECT_EQ(child.WorldScale(), Vector3(1));
    // Moves the parent up from 2 to 3, and the child follows from 5 to 6. Its scale of 1 was kept
    // under a parent of 2.
    parent.SetPosition({1, 3, 3});
    EXPECT_NEAR(child.Position().y, 6, 1e-4f);
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

}
