/*
 * Pins down how the event bus calls, removes and outlives its listeners. Listeners that write
 * letters into one shared string make the order of calls visible, and an optional action lets a
 * listener throw or change the bus in the middle of a post. The tests depend on list order and on
 * what a change does to the walk in progress, so a different way of looping would show up here.
 */
#include "core/EventDispatcher.h"

#include "support/TestApp.h"

namespace {

// Writes its letter when it hears an event, after doing whatever the test gave it to do.
struct Listener : engine::Tracked {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}

    void Hear() {
        // The letter comes before the action, so a listener that throws is still seen to have been
        // called.
        heard += letter;
        if (action) action();
    }
    // Builds a new callback on each call. Removing therefore works by equal target and method, not
    // by keeping the registered object.
    EventDispatcher::Listener Callback() { return {this, &Listener::Hear}; }

    std::string& heard;
    char letter;
    engine::Action action;
};

class EventDispatcherTest : public testing::Test {
protected:
    std::string Post() {
        heard.clear();
        EventDispatcherExtension::PostEvent(EventID::Win);
        return heard;
    }
    void Register(std::initializer_list<Listener*> listeners) {
        for (Listener* listener : listeners) bus.RegisterListener(EventID::Win, listener->Callback());
    }

    TestApp app;
    EventDispatcher& bus = engine::CreateObject("Bus").Add<EventDispatcher>();
    // Has to be declared before the listeners, which hold a reference to it.
    std::string heard;
    Listener a{heard, 'A'}, b{heard, 'B'}, c{heard, 'C'};
};

TEST_F(EventDispatcherTest, CallsEachEntryInOrderAndRemovesOneAtATime) {
    Register({&a, &b, &a});
    EXPECT_EQ(Post(), "ABA");
    // Registered twice, a has two entries, and one removal takes the earlier: ABA becomes BA, not
    // AB. Removing c, which was never added, changes nothing.
    bus.RemoveListener(EventID::Win, a.Callback());
    bus.RemoveListener(EventID::Win, c.Callback());
    EXPECT_EQ(Post(), "BA");

    bus.RemoveListener(EventID::Win, a.Callback());
    bus.RemoveListener(EventID::Win, b.Callback());
    EXPECT_EQ(bus.ListenerCount(), 0);
    EXPECT_EQ(Post(), "");
    EXPECT_EQ(app.CountLogged("PostEvent, event : Win, no listener for this event"), 1);
}

TEST_F(EventDispatcherTest, GoesOnAfterAListenerThrows) {
    a.action = [] { throw std::runtime_error("broken"); };
    Register({&a, &b, &c});
    // An exception is logged and stays inside the bus, so neither the later listeners nor the
    // poster notice it.
    EXPECT_EQ(Post(), "ABC");
    EXPECT_EQ(app.CountLogged("Error when PostEvent : Win, message : broken"), 1);
    EXPECT_EQ(app.TakeErrors("broken"), 1);
}

TEST_F(EventDispatcherTest, WalksTheLiveListDuringAPost) {
    a.action = [this] { bus.RemoveListener(EventID::Win, a.Callback()); };
    Register({&a, &b, &c});
    // When a removes itself, b moves into its place while the walk goes on to the next index,
    // which now holds c. So b misses this one post.
    EXPECT_EQ(Post(), "AC");

    b.action = [this] { Register({&a}); };
    // An entry added during a post is not called until the next one, so a stays silent here
    // although it is on the list again.
    EXPECT_EQ(Post(), "BC");

    b.action = [this] { bus.ClearAllListener(); };
    // Clearing the list ends the walk at once, without reaching c.
    EXPECT_EQ(Post(), "B");
}

TEST_F(EventDispatcherTest, SkipsDestroyedTargetsAndRefusesEmptyCallbacks) {
    {
        // Destroyed at the end of this block while its entry stays on the bus. The post must pass
        // over it, and RemoveRedundancies then drops it.
        Listener shortLived(heard, 'X');
        Register({&shortLived});
    }
    EXPECT_EQ(Post(), "");
    bus.RemoveRedundancies();
    bus.RegisterListener(EventID::Win, {});
    EXPECT_EQ(bus.ListenerCount(), 0);
    EXPECT_EQ(app.TakeErrors("AddListener, event Win, callback = null !!"), 1);
}

TEST_F(EventDispatcherTest, TheFirstBusOutlivesItsSceneAndNamesItselfAsSender) {
    const engine::Component* seenSender = nullptr;
    int seenBalance = 0;
    bus.RegisterListener(EventID::GemChange, {&a, [&](engine::Component* sender, const std::any& param) {
                                                  // The payload has to be posted as exactly an int, or
                                                  // this cast throws.
                                                  seenSender = sender;
                                                  seenBalance = std::any_cast<int>(param);
                                              }});
    // The next scene brings a bus of its own. It has to give way to the first, which keeps its
    // listeners and remains the sender.
    app.resources.AddScene("Next", [](engine::Scene& scene) { scene.Create("Second bus").Add<EventDispatcher>(); });
    app.Open("Next");
    app.StepFrames();

    EventDispatcherExtension::PostEvent(EventID::GemChange, 7);
    EXPECT_EQ(seenSender, &bus);
    EXPECT_EQ(seenBalance, 7);
    EXPECT_EQ(app.scene.FindComponents<EventDispatcher>(engine::Search::All).size(), 1u);
}

}  // namespace
