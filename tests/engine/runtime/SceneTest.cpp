/*
 * Pins down the order and lifetime rules of scenes: when hooks run, when destruction takes effect,
 * and what becomes of routines, delayed calls, tweens and listeners when their owner goes away.
 * Most tests place probes that write to one shared trace, step the app and compare the text. Since
 * the trace is shared, it has to be taken or cleared before the part under test. The last test
 * runs several apps side by side instead.
 */
#include "engine/runtime/Probe.h"
#include "engine/runtime/Tween.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

class SceneTest : public testing::Test {
protected:
    Probe& AddProbe(const std::string& name = "", Object* parent = nullptr) {
        Object& object = CreateObject(name, parent);
        // Switched off before the probe is added, so that not even Create runs until a test
        // activates the object.
        object.SetActive(false);
        return object.Add<Probe>(trace);
    }
    Probe& StartedProbe() {
        Probe& probe = AddProbe();
        probe.object.SetActive(true);
        app.StepFrames();
        // Drops the notes of the first frame, along with those other probes made meanwhile.
        trace.clear();
        return probe;
    }
    std::string Take() { return std::exchange(trace, ""); }
    bool Traced(const std::string& text) const { return trace.find(text) != std::string::npos; }

    // Declared before app and therefore destroyed after it, so a hook that runs while the app goes
    // down still has a string to write to.
    std::string trace;
    TestApp app;
};

TEST_F(SceneTest, OneFrameRunsItsStepsInOrder) {
    Probe& probe = AddProbe();
    probe.object.SetActive(true);
    probe.Invoke(&Probe::Call, 0.01f);
    probe.StartRoutine(probe.Sequence(NextFrame()));
    TweenProgress(probe, 0, nullptr).OnComplete([&] { probe.Note("Tween"); });
    // Destruction waits for the end of the frame, so everything set up above still gets its turn
    // and Disable and Destroy come last.
    Destroy(probe.object);
    EXPECT_EQ(Take(), "Create Enable Begin");
    app.Step(0.04f);
    // The frame of 0.04 s holds two physics steps. Call was due after 0.01 s, and the tween of
    // zero length completes in its first frame.
    EXPECT_EQ(Take(), "Start Physics Physics Frame Call Middle Tween Late Disable Destroy");
}

TEST_F(SceneTest, ATreeIsCreatedWholeBeforeAnyOfItIsEnabled) {
    Probe& parent = AddProbe("a");
    // b is active in itself but waits for its parent, while c stays off and gets no hook even when
    // the parent comes on.
    AddProbe("b", &parent.object).object.SetActive(true);
    AddProbe("c", &parent.object);
    EXPECT_EQ(Take(), "");
    parent.object.SetActive(true);
    EXPECT_EQ(Take(), "aCreate bCreate aEnable bEnable");
}

TEST_F(SceneTest, AnObjectMayEndItselfFromAnyOfItsOwnCallbacks) {
    for (const char* place :
         {"Create", "Enable", "Start", "Physics", "Frame", "Late", "Call", "Begin", "Middle", "Event", "Tween"}) {
        for (const bool destroy : {false, true}) {
            SCOPED_TRACE(place);
            const Ref<Probe> probe = AddProbe();
            probe->actIn = place;
            // Each place is tried twice, once switching the object off and once destroying it. For
            // the early places the lines below then work on an object that is already off or due
            // to go.
            probe->action = [&] { destroy ? Destroy(probe->object) : probe->object.SetActive(false); };
            probe->object.SetActive(true);
            probe->Invoke(&Probe::Call, 0.01f);
            probe->StartRoutine(probe->Sequence(Seconds(0.04f)));
            TweenProgress(*probe, 1, [probe](float) { probe->Note("Tween"); });
            Event<> event;
            event.Add(probe.Get(), [&] { probe->Note("Event"); });
            event.Raise();
            app.StepFrames(6);
            // Two waits of 0.04 s fit into the six frames, so End would show up if the routine
            // outlived its object.
            EXPECT_FALSE(Traced("End"));
            EXPECT_EQ(probe.IsExpired(), destroy);
            // A probe that was only switched off still exists and has to be removed before the
            // next round.
            if (probe) Destroy(probe->object);
            app.StepFrames();
            EXPECT_EQ(app.scene.ObjectCount(), 0u);
            trace.clear();
        }
    }
}

TEST_F(SceneTest, WhatALastHookMakesOrDestroysIsCleanedUpToo) {
    Probe& probe = StartedProbe();
    Probe& other = StartedProbe();
    Object& child = probe.object.AddChild("child");
    Probe& last = child.Add<Probe>(trace);
    last.actIn = "Destroy";
    last.action = [&] {
        // During its own Destroy hook the child gives the dying parent a new child, then destroys
        // an unrelated object and a component of the parent. All of it has to be gone after the
        // step.
        probe.object.AddChild("late").Add<Probe>(trace);
        Destroy(other.object);
        Destroy(probe);
    };
    Destroy(probe.object);
    // The child already goes with its parent; asking again must do no harm.
    Destroy(child);
    app.StepFrames();
    EXPECT_EQ(app.scene.ObjectCount(), 0u);
    EXPECT_TRUE(app.scene.Roots().empty());
}

TEST_F(SceneTest, ARefThatOutlivesItsTargetIsNullAndThrows) {
    const Ref<Probe> probe = StartedProbe();
    const Ref<Transform> transform = probe->transform;
    const std::set<Ref<Probe>> known{probe};
    Destroy(probe->object);
    // The object lives until the frame ends, so the ref still counts as set.
    EXPECT_TRUE(probe);
    app.StepFrames();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(transform);
    EXPECT_THROW(probe->Call(), std::logic_error);
    // The set still finds the expired ref, so its order cannot depend on the target being alive.
    EXPECT_TRUE(known.contains(probe));
}

TEST_F(SceneTest, WhatThrowsIsLoggedAndTheFrameGoesOn) {
    for (const char* place : {"Frame", "Call", "Middle"}) {
        Probe& probe = StartedProbe();
        probe.actIn = place;
        probe.action = [] { throw std::runtime_error("broken"); };
        probe.Invoke(&Probe::Call, 0.01f);
        probe.StartRoutine(probe.Sequence(NextFrame()));
        // Going at the end of this frame, the probe meets the chosen place once, hence exactly one
        // logged error. Late in the trace shows that the frame went on after the throw.
        Destroy(probe.object);
        app.StepFrames();
        EXPECT_EQ(app.TakeErrors("broken"), 1) << place;
        EXPECT_TRUE(Traced("Late")) << place;
    }
}

TEST_F(SceneTest, ASceneLoadedFromACallbackReplacesAllThatIsNotKept) {
    app.resources.AddScene("Next", [&](Scene& scene) {
        scene.Create("n").Add<Probe>(trace);
        trace += " built";
    });
    const Ref<Probe> kept = StartedProbe();
    kept->object.KeepAcrossScenes();
    const Ref<Probe> leaver = StartedProbe();
    leaver->actIn = "Frame";
    leaver->action = [&] { app.scene.Load("Next"); };
    app.StepFrames();
    // Both probes finish the frame before the switch. Then only the leaver is torn down, the new
    // scene is built, and its hooks run after the builder has returned.
    EXPECT_TRUE(trace.ends_with("Late Late Disable Destroy built nCreate nEnable")) << trace;
    EXPECT_TRUE(kept);
    EXPECT_FALSE(leaver);
    EXPECT_EQ(app.scene.BuildIndex(), 0);

    // A name without a scene logs one error and leaves the current scene in place.
    app.scene.Load("Nowhere");
    app.StepFrames();
    EXPECT_EQ(app.TakeErrors("Nowhere"), 1);
    EXPECT_EQ(app.scene.Name(), "Next");
}

TEST_F(SceneTest, RoutinesSurviveDisablingAndDelayedCallsSurviveDeactivating) {
    Probe& probe = StartedProbe();
    probe.SetEnabled(false);
    const RoutineHandle routine = probe.StartRoutine(probe.Sequence(Seconds(1)));
    probe.Invoke(&Probe::Call, 1.5f);
    probe.Invoke(&Probe::OtherCall, 1.5f);
    probe.CancelInvoke(&Probe::OtherCall);
    // Stops just short of the one second wait; the next 0.02 s complete it.
    app.Wait(0.98f);
    EXPECT_EQ(Take(), "Disable Begin");
    app.Wait(0.02f);
    EXPECT_EQ(Take(), "Middle");
    // Switching the object off ends the routine, whereas disabling the component did not. Call,
    // due at 1.5 s, still comes, and the cancelled OtherCall does not.
    probe.object.SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    app.Wait(2);
    EXPECT_EQ(Take(), "Call");
}

TEST_F(SceneTest, GameTimeStandsStillAtScaleZeroAndRepeatsCatchUp) {
    Probe& probe = StartedProbe();
    probe.SetEnabled(false);
    probe.InvokeRepeating(&Probe::Call, 0.1f, 0.1f);
    probe.StartRoutine(probe.Sequence(UnscaledSeconds(0.1f)));
    app.clock.timeScale = 0;
    app.Wait(1);
    // The routine waits in unscaled time and finishes, while the repeating call follows game time
    // and has not fired once.
    EXPECT_EQ(Take(), "Disable Begin Middle End");
    app.clock.timeScale = 1;
    app.Step(2);
    // Two seconds would hold twenty calls at 0.1 s; three show that one long frame is caught up
    // only in part.
    EXPECT_EQ(Take(), "Call Call Call");
}

TEST_F(SceneTest, OnlyActiveComponentsWithAFrameHookStayOnTheList) {
    struct Idle final : Component {};
    for (int i = 0; i < 1000; ++i) {
        CreateObject("idle").Add<Idle>();
        // These probes have a frame hook but are inactive, so they must not count, and neither
        // must the active Idle ones without a hook.
        AddProbe();
    }
    StartedProbe();
    EXPECT_EQ(app.scene.FrameHookCount(), 1u);
}

TEST_F(SceneTest, ListenersChangedDuringARaiseCountFromTheNext) {
    Probe& first = StartedProbe();
    Probe& second = StartedProbe();
    auto event = std::make_unique<Event<int>>();
    event->Add(&first, &Probe::Call);
    event->Add(&second, &Probe::Call);
    first.actIn = "Call";
    first.action = [&] {
        // The raise under way keeps to the listeners it began with: second still hears Call
        // although it is removed here, and the new ones wait for the next raise.
        event->RemoveAll(&first);
        event->Remove(&second, &Probe::Call);
        event->Add(&second, &Probe::OtherCall);
        event->Add(&first, [&](int) { event.reset(); });
        event->Add(&second, &Probe::OtherCall);
    };
    event->Raise(1);
    EXPECT_EQ(Take(), "Call Call");
    Destroy(second.object);
    app.StepFrames();
    Take();
    // The listeners of the destroyed second stay silent. The one that first added deletes the
    // event in the middle of its own raise, which Raise has to survive.
    event->Raise(2);
    EXPECT_EQ(Take(), "");
    EXPECT_FALSE(event);
}

TEST(App, TwoAppsSteppedInTurnShareNothingAndOneSeedGivesOneResult) {
    struct Sum {
        Sum() {
            OnPhase(Phase::Camera, [this] { value += Rng().Range(0, 1000); });
        }
        int value = 0;
    };
    std::array apps{TestApp(7), TestApp(7), TestApp(8)};
    std::vector<Sum*> sums;
    for (TestApp& app : apps) {
        // Slot belongs to the current app, so each app must be made current before its Sum is
        // fetched.
        app.MakeCurrent();
        sums.push_back(&Slot<Sum>());
    }
    for (int frame = 0; frame < 50; ++frame) {
        // Stepping in turn would mix the random draws of the apps if they shared a generator, and
        // the two with seed 7 would drift apart.
        for (TestApp& app : apps) app.StepFrames();
    }
    EXPECT_EQ(sums[0]->value, sums[1]->value);
    EXPECT_NE(sums[0]->value, sums[2]->value);
    CreateObject("only here");
    EXPECT_EQ(apps[0].scene.ObjectCount(), 0u);
}

}  // namespace
