/*
 * Pins down the exact behaviour of the game's small helpers: events, object pools, timers, number
 * formatting, list functions and rotators. Most tests let the helper leave a trace, such as a
 * string of letters or a counter, and compare the whole trace, so both the order and the number of
 * calls matter. Listener and Item are the subjects for the event and the stack pool. The rotators
 * and the label need a spawned object, while timers and lists are called directly.
 */
#include "Engine/UI/Text.h"
#include "GameCore/Helpers/CurvedAnimationT.h"
#include "GameCore/Helpers/Pools/ChainPool.h"
#include "GameCore/Helpers/Pools/MonoStackPool.h"
#include "GameCore/Helpers/RepeatingActionTimer.h"
#include "GameCore/Helpers/SimpleTimer.h"
#include "GameCore/Utility/CollectionUtils.h"
#include "GameCore/Utility/Rotators.h"
#include "GameCore/Utility/StringUtility.h"
#include "GameCore/Utility/TMP_TextExtentions.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Tolvane2;
using namespace Tolvane2::Helpers;
using HelpersTest = Testing::WorldTest;

struct Listener final : Object {
    void A() { calls += 'A'; }
    // Changes the event while it is being invoked: it takes itself off and puts C in its place.
    void B() { calls += 'B', event.Remove(this, &Listener::B), event.Add(this, &Listener::C); }
    void C() { calls += 'C'; }
    void Clear() { event.ClearAllActions(); }

    NonAllocEvent<> event;
    std::string calls;
};

// Writes one letter to its history for each thing that happens to it. Release only raises
// Released, and the pool does the rest.
struct Item final : Component, Pool::IReleaseable<Item>, Pool::IResetable {
    void Initialize() { history += 'i'; }
    void ResetData() override { history += 'r'; }
    void Release() override { Released.Invoke(*this); }
    std::string history;
};

TEST_F(HelpersTest, ANonAllocEventCallsBackwardsAndToleratesChanges) {
    Listener listener;
    for (const auto method : {&Listener::A, &Listener::A, &Listener::B}) listener.event.Add(&listener, method);
    listener.event.Invoke();
    listener.event.Remove(&listener, &Listener::A);
    listener.event.Invoke();
    // The first round runs B, A, A. C was added during that round and is not called in it. Remove
    // then takes away just one A, so the second round runs C, A.
    EXPECT_EQ(listener.calls, "BAACA");

    listener.event.Add(&listener, &Listener::Clear);
    listener.event.InvokeSafe();
    // Clear was added last and so runs first, and it empties the list. A and C are not called any
    // more, and the trace stays the same.
    EXPECT_EQ(listener.calls, "BAACA");
    EXPECT_EQ(listener.event.SubscribersCount(), 0);
}

TEST_F(HelpersTest, AStackPoolReusesTheLastReleasedAndNeverHandsOneOutTwice) {
    Types().Add<Item>();
    Transform& home = CreateObject("Home").GetTransform();
    const auto pool = Pool::MonoStackPool<Item>::CreateInitializableFast(Spawn<Item>(R"({"Item": {}})"), 1, home, true,
                                                                         [](Item& item) { item.history += 'c'; });
    Item& a = pool->GetItem();
    Item& b = pool->GetItem();
    // The pool starts with one item, a, which was created, initialized and reset on its way into
    // storage. The pool was empty when b was asked for, so b was made on the spot and never reset.
    EXPECT_EQ(a.history + ' ' + b.history, "cir ci");
    b.GetTransform().SetParent(nullptr);
    // The second release of b must have no effect. If it were stored twice, it would also be
    // handed out twice below.
    for (Item* item : {&a, &b, &b}) item->Release();
    EXPECT_TRUE(!b.GetSceneObject().IsActiveSelf() && b.GetTransform().Parent() == &home);

    EXPECT_EQ(&pool->GetItem(), &b);
    EXPECT_EQ(&pool->GetItem(), &a);
    // Both stored items have been taken by now, so this one is new, as its history without a reset
    // shows.
    EXPECT_EQ(pool->GetItem().history, "ci");
    EXPECT_TRUE(b.IsActiveAndEnabled());
}

TEST_F(HelpersTest, ARingHandsOutTheOldestAgain) {
    Pool::EngineObjectFactory<SceneObject> factory(CreateObject("Template"));
    Pool::ChainPool<SceneObject> ring(3);
    EXPECT_THROW(ring.GetItem(), std::logic_error);
    ring.Initialize(factory, [count = 0](SceneObject& item) mutable { item.SetName(std::to_string(++count)); });
    std::string names;
    for (int i = 0; i < 4; ++i) names += ring.GetItem().Name();
    // The fourth request comes round to the first item, whether or not anyone still uses it.
    EXPECT_EQ(names, "1231");
}

TEST_F(HelpersTest, TimersFireOncePerUpdateAndCarryWhatIsLeft) {
    int count = 0;
    SimpleTimer timer(1);
    timer.Finished.Add(this, [&] { ++count; });
    for (int i = 0; i < 3; ++i) timer.Update(0.6f);
    // After 1.8 s the timer of one second has fired once. It does not repeat until it is reset.
    EXPECT_EQ(count, 1);
    timer.ResetToLastSetTime();
    timer.FinishTimer();
    timer.Update(0);
    EXPECT_EQ(count, 2);

    RepeatingActionTimer repeating([&] { count += 10; }, {1, 1});
    // One update fires at most once and keeps the rest: 3.5 leaves 2.5, then 1.5, then 0.5, which
    // is too little for the last update. Three calls add 30 to the 2 from before.
    for (const float seconds : {3.5f, 0.0f, 0.0f, 0.0f}) repeating.Update(seconds);
    EXPECT_EQ(count, 32);

    CurvedAnimationT clock(0.5f, 1, Curve::Linear());
    clock.UpdateAnimation(0.25f);
    clock.UpdateAnimation(0.5f);
    // The 0.75 s passed so far are one run of 0.5 s and 0.25 s of the next, which is half of it.
    EXPECT_FLOAT_EQ(clock.PassedTCurved(), 0.5f);
    clock.UpdateAnimation(0.5f);
    EXPECT_FALSE(clock.IsCompleted());
}

TEST_F(HelpersTest, KiloFormatRoundsHalvesUpWithinItsUnit) {
    // Numbers below 1000, negative ones included, are written out. Others get two decimals below
    // 100 units and one from there on, with trailing zeros dropped: 12345 gives 12.35k and 123456
    // gives 123.5k. The unit is chosen before rounding, so 999999 becomes 1000k and not 1M.
    const std::pair<int, const char*> cases[] = {{999, "999"},    {-5000, "-5000"},      {1000, "1k"},
                                                 {1050, "1.05k"}, {1500, "1.5k"},        {12345, "12.35k"},
                                                 {99999, "100k"}, {123456, "123.5k"},    {999999, "1000k"},
                                                 {1000000, "1M"}, {123456789, "123.5M"}, {INT_MAX, "2147.5M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Utilities::StringUtility::ConvertToKiloFormat(number), text);
}

TEST_F(HelpersTest, LabelsShowNumbersWithTruncatedDecimals) {
    Text& label = Spawn<Text>(R"({"RectTransform": {}, "Text": {}})");
    const auto shown = [&](auto... arguments) {
        return TMP_TextExtentions::SetText(label, arguments...), label.GetText();
    };
    EXPECT_EQ(shown(0), "0");
    EXPECT_EQ(shown(-305, "x", "!"), "x-305!");
    // The smallest value has no positive counterpart in 64 bits, so the digits can't be had by
    // simply negating it.
    EXPECT_EQ(shown(INT64_MIN), "-9223372036854775808");
    // The label is cut at 64 characters, and here the prefix alone fills them.
    EXPECT_EQ(shown(1, std::string(80, 'p'), "").size(), 64u);
    // Decimals are cut off, not rounded, so 1.99 without decimals is 1. Trailing zeros go, a value
    // cut down to zero loses its minus sign, and NAN shows as 0.
    const std::tuple<float, int, const char*> cases[] = {{3.14159f, 2, "3.14"}, {2.5f, 3, "2.5"},   {4, 2, "4"},
                                                         {-0.004f, 2, "0"},     {-0.5f, 1, "-0.5"}, {1.99f, 0, "1"},
                                                         {NAN, 2, "0"}};
    for (const auto& [number, precision, text] : cases) EXPECT_EQ(shown(number, precision), text);
}

TEST_F(HelpersTest, ParallelListsSortTogetherAndRefListsSearchByIdentity) {
    std::vector keys{3, 1, 2, 5, 4, 0};
    std::vector items{'d', 'b', 'c', 'f', 'e', 'a'};
    CollectionUtils::Sort(keys, items);
    EXPECT_THAT(items, ElementsAre('a', 'b', 'c', 'd', 'e', 'f'));
    keys.pop_back();
    // Keys and items must have the same length.
    EXPECT_THROW(CollectionUtils::Sort(keys, items), std::invalid_argument);

    Object a, b;
    std::vector<Ref<Object>> list{a, b, a, b};
    // The search runs from the back, so it finds the second a at index 2.
    EXPECT_EQ(CollectionUtils::IndexOf(list, a), 2);
    EXPECT_EQ(CollectionUtils::IndexOf(list, this), -1);
    CollectionUtils::RemoveAllItemsAbove(b, list);
    // The cut is made after the first b, at index 1, which leaves a and b.
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(HelpersTest, RotatorsRockAndSpin) {
    const Transform& rocker = Spawn(R"({"rotation": [0, 10, 0], "SinRotation": {}})").GetTransform();
    const Transform& spinner = Spawn(R"({"RotateByX": {}})").GetTransform();
    RunFor(0.25);
    // The rocking is added to the rotation the object started with, so the 10 degrees about y
    // remain.
    EXPECT_LT(Angle(rocker.Rotation(), Euler(30, 10, 0)), 0.1f);
    // 22.5 degrees in 0.25 s is a default speed of 90 degrees per second.
    EXPECT_LT(Angle(spinner.Rotation(), Euler(22.5f, 0, 0)), 0.1f);
}

}
