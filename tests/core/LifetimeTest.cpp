/*
 * Drives scene singletons, an object pool and delayed calls through a test app that steps frames
 * and time on request. Tests that destroy an object step frames before they look at the result.
 * The pool tests share MakePool, which registers two arrow templates and hands back a pool set to
 * their common path.
 */
#include "core/IPoolObject.h"
#include "core/InvokeUtility.h"
#include "support/TestApp.h"

namespace {

// Instance finds a component already in the scene and gives null when there is none, whereas
// SelfMade makes its own object on first use.
struct Manager : SceneSingleton<Manager> {};
struct SelfMade : MyNamespace::Singleton<SelfMade> {};

struct Arrow : engine::Component {
    void Tick() { ++ticks; }
    int ticks = 0;
};
struct ArrowPool : IPoolObject<ArrowPool, Arrow> {};

ArrowPool& MakePool(TestApp& app) {
    for (const char* path : {"Arrows/Ice", "Arrows/Fire"})
        app.resources.AddTemplate(path, [](engine::Object& root) { root.Add<Arrow>(); });
    ArrowPool& pool = engine::CreateObject("Pool").Add<ArrowPool>();
    // Spawn joins this prefix with the name it is given, so "Ice" is looked up as "Arrows/Ice".
    pool.path = "Arrows/";
    return pool;
}

TEST(SceneSingleton, KeepsTheFirstAndFindsASuccessor) {
    TestApp app;
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager& first = engine::CreateObject("First").Add<Manager>();
    // Held as a Ref because this duplicate gets destroyed. The Ref then tests false, where a plain
    // reference would dangle.
    const engine::Ref<Manager> second = engine::CreateObject("Second").Add<Manager>();
    app.StepFrames();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_FALSE(second);

    engine::Destroy(first.object);
    app.StepFrames();
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager& third = engine::CreateObject("Third").Add<Manager>();
    EXPECT_EQ(Manager::Instance(), &third);

    // The third manager was not destroyed, yet a new app must start without an instance.
    TestApp other;
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(SelfCreatingSingleton, MakesItsObjectOnceAndStaysGone) {
    TestApp app;
    SelfMade* made = SelfMade::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SelfMade::Instance(), made);
    engine::Destroy(made->object);
    app.StepFrames();
    EXPECT_EQ(SelfMade::Instance(), nullptr);
}

TEST(Pool, HandsOutTheLongestIdleObjectOfThatName) {
    TestApp app;
    ArrowPool& pool = MakePool(app);
    Arrow* first = pool.Spawn("Ice");
    Arrow* second = pool.Spawn("Ice");
    EXPECT_EQ(first->object.name, "Ice");
    EXPECT_EQ(first->object.Parent(), &pool.object);

    // Activated by hand so that the check below proves that Despawn switches it off.
    first->object.SetActive(true);
    pool.Despawn(first);
    pool.Despawn(second);
    EXPECT_FALSE(first->object.IsActive());
    // Two Ice arrows are idle here, but a request for Fire must not take one of them.
    EXPECT_EQ(pool.Spawn("Fire")->object.name, "Fire");
    EXPECT_EQ(pool.Spawn("Ice"), first);
    EXPECT_EQ(pool.Spawn("Ice"), second);
}

TEST(Pool, NeverHandsOutAnObjectTwiceOrADestroyedOne) {
    TestApp app;
    ArrowPool& pool = MakePool(app);
    Arrow* doomed = pool.Spawn("Ice");
    Arrow* twice = pool.Spawn("Ice");
    // The arrow returned two times may be queued only once, and null must be ignored.
    for (Arrow* arrow : {doomed, twice, twice, static_cast<Arrow*>(nullptr)}) pool.Despawn(arrow);
    engine::Destroy(doomed->object);
    app.StepFrames();

    EXPECT_EQ(pool.Spawn("Ice"), twice);
    EXPECT_NE(pool.Spawn("Ice"), twice);
    EXPECT_EQ(pool.Spawn("Missing"), nullptr);
    EXPECT_EQ(app.TakeErrors("Arrows/Missing"), 1);
}

TEST(InvokeUtility, CallsAtOnceWithoutADelay) {
    TestApp app;
    Arrow& arrow = engine::CreateObject("Arrow").Add<Arrow>();
    InvokeUtility::Invoke(&arrow, &Arrow::Tick, 0);
    InvokeUtility::Invoke(&arrow, &Arrow::Tick, -1);
    // The zero makes the repeating call run once, right away, so the count is still 3 after three
    // seconds.
    InvokeUtility::InvokeRepeating(&arrow, &Arrow::Tick, 2, 0);
    EXPECT_EQ(arrow.ticks, 3);
    EXPECT_EQ(app.TakeErrors("[Invoke] time < 0: -1"), 1);
    app.Wait(3);
    EXPECT_EQ(arrow.ticks, 3);
}

TEST(InvokeUtility, DelaysRepeatsAndCancels) {
    TestApp app;
    Arrow& arrow = engine::CreateObject("Arrow").Add<Arrow>();
    InvokeUtility::Invoke(&arrow, &Arrow::Tick, 0.5f);
    InvokeUtility::InvokeRepeating(&arrow, &Arrow::Tick, 1, 0.5f);
    EXPECT_EQ(arrow.ticks, 0);
    // By 1.75 seconds the single call has run once and the repeating one twice, which makes 3.
    app.Wait(1.75f);
    EXPECT_EQ(arrow.ticks, 3);
    InvokeUtility::CancelInvoke(&arrow, &Arrow::Tick);
    app.Wait(2);
    EXPECT_EQ(arrow.ticks, 3);
}

}  // namespace
