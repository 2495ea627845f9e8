// What a room does, seen from its clients: over a bad network in memory, and over UDP with the real harena-server.

#include <csignal>
#include <thread>

#include "Puppet.h"
#include "process/ServerProcess.h"
#include "support/TestRoom.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Each test runs once per value. Memory steps a simulated network and an embedded server by hand,
// while Udp lets a server process run in real time.
enum class LinkKind { Memory, Udp };

// googletest finds this by argument-dependent lookup, so a failing run shows the link's name and
// not raw bytes.
void PrintTo(LinkKind kind, std::ostream* out) { *out << EnumName(kind); }

// Writes down what an App's client reports.
struct Diary {
    // What the session reports, in order of arrival. Answer() waits for this list to grow, so
    // raised events are kept out of it.
    Lines lines;
    Lines events;

    // GetRoomClient() takes no argument, so the Diary has to be made while its own App is the
    // current one, as SetUpApp does.
    Diary() {
        RoomClient& client = GetRoomClient();
        Note(client.onConnected, "connected");
        Note(client.onJoinedLobby, "lobby");
        Note(client.onJoinRandomFailed, "no room");
        Note(client.onCreateRoomFailed, "not created");
        Note(client.onCreatedRoom, "created");
        Note(client.onJoinedRoom, "joined");
        client.onPlayerEntered.Add(this, [this](const RoomPlayer& who) { lines.push_back(who.nickname + " entered"); });
        client.onPlayerLeft.Add(this, [this](const RoomPlayer& who) { lines.push_back(who.nickname + " left"); });
        client.onDisconnected.Add(this, [this](DisconnectCause cause) { lines.push_back(EnumName(cause)); });
        // Expects an int as the first value: at() throws on empty content and std::get on another
        // type. Code 1 with Pack(10) from player 2 becomes "1:10 from 2".
        client.onEvent.Add(this, [this](const RoomEvent& event) {
            events.push_back(
                fmt::format("{}:{} from {}", event.code, std::get<int>(event.content.at(0)), event.sender));
        });
    }

    // The lambda keeps the bare pointer, so the line must outlive the client. The callers pass
    // string literals.
    void Note(Event<>& event, const char* line) {
        event.Add(this, [this, line] { lines.push_back(line); });
    }
};

// Drives several Apps against one server. TestRoom steps them, and the two overrides at the end
// choose which server the Apps dial and how time passes for it.
class RoomBehaviour : public testing::TestWithParam<LinkKind>, public TestRoom {
protected:
    // Starts with no Apps, because the base is built before this class's members: SetUpApp reads
    // gameVersion, and PointAtServer reads process and network. The tests add their Apps later.
    // The latency, jitter and loss shape the memory network.
    RoomBehaviour()
        : TestRoom(0, [this](TestApp& app) { SetUpApp(app); }, {.latency = 0.04, .jitter = 0.03, .loss = 0.1}) {
        if (GetParam() == LinkKind::Udp) process.emplace(Lines{"--region", "local"});
    }

    // Before the server goes, so that the Apps part from it without waiting.
    void TearDown() override {
        // Indexes stay put when an App is removed (one test removes 0 and goes on with 1), so
        // counting up reaches them all, including one that the test has already removed.
        for (int index = 0; index < Size(); ++index) Remove(index);
    }

    // The players join one after another, so index 0 becomes player 1 and master, index 1 becomes
    // player 2, and so on. The expected lines in the tests rely on this.
    void AddPlayers(int count) {
        for (; count > 0; --count) AddPlayer();
    }

    Diary& DiaryOf(int index) { return *(*this)[index].slots.Find<Diary>(); }
    Puppet& PuppetOf(int index, ViewId view) { return View(index, view).object.Require<Puppet>(); }
    static ViewId IdOf(Object* made) { return Ref<Object>(made)->Require<NetworkView>().ViewID(); }

    // Settles before returning, so that the other members have their copy by the time a test looks
    // the id up on them.
    ViewId Spawn(int index) {
        const ViewId view = IdOf(Client(index).Instantiate(Puppet::path, {}));
        Settle();
        return view;
    }

    // Until all that has been sent reliably has arrived: every member's mark has then reached every member.
    void Settle() {
        // A fresh number each time, so marks left by an earlier Settle() cannot satisfy this one.
        const int mark = ++lastMark;
        std::vector<RoomClient*> members;
        for (int index = 0; index < Size(); ++index) {
            RoomClient& client = Client(index);
            // Each player writes its own key, such as "mark2". A client outside a room gets false
            // here and is left out, so this also works after someone has disconnected.
            if (client.SetRoomProperty(fmt::format("mark{}", client.LocalPlayer()), mark)) members.push_back(&client);
        }
        // Asks for a mark from each player that the client still lists. Someone who has left sends
        // no new mark, so the wait also lasts until the news of the leaving has arrived.
        const auto hasAllMarks = [mark](const RoomClient* client) {
            return std::ranges::all_of(client->CurrentRoom().players, [&](const RoomPlayer& player) {
                const int* seen = client->CurrentRoom().Property<int>(fmt::format("mark{}", player.id));
                return seen && *seen == mark;
            });
        };
        // A failed ASSERT returns from Settle() alone. The calling test runs on, already marked as
        // failed.
        ASSERT_TRUE(WaitUntil([&] { return std::ranges::all_of(members, hasAllMarks); }));
    }

    // The next thing that the client reports.
    std::string Answer(int index) {
        // Counted at the time of the call, so earlier reports are not answers. Several lines may
        // come in one step, as "created" and "joined" do, hence the first new one is taken and not
        // the last. A timeout gives "nothing", which then shows in the failed comparison.
        const std::size_t known = DiaryOf(index).lines.size();
        return WaitUntil([&] { return DiaryOf(index).lines.size() > known; }) ? DiaryOf(index).lines[known] : "nothing";
    }

    std::string TryJoining(int index, const RoomProperties& filter) {
        Client(index).JoinRandomRoom(filter);
        return Answer(index);
    }

    // Resets both, whichever is in use. StepServer checks server for null afterwards, and the
    // network member still lets an App dial, though nobody answers.
    void KillServer() {
        process.reset();
        server.reset();
    }

    // The orderly end, in contrast to KillServer(): a shutdown in memory, or SIGTERM and exit
    // status 0 for the process.
    void StopServer() {
        if (!process) return server->Server().Shutdown();
        EXPECT_EQ(process->Stop(SIGTERM), 0);
    }

    // Read when an App is set up, so a change affects the Apps added after it and not those
    // already there.
    std::string gameVersion = "1";

private:
    void SetUpApp(TestApp& app) {
        Puppet::Register(app.resources);
        app.resources.AddScene("Menu", [](Scene&) {});
        app.resources.AddScene("Arena", [](Scene&) {});
        app.Open("Menu");
        // Size() already counts the new App: the first gets 'A' + 1 - 1 = 'A', the second 'B'.
        GetRoomClient().nickname = std::string(1, static_cast<char>('A' + Size() - 1));
        GetRoomClient().gameVersion = gameVersion;
        GetRoomClient().automaticallySyncScene = true;
        // Makes the Diary now, before the App connects. Made later, it would miss "connected" and
        // the lines after it.
        Slot<Diary>();
    }

    // The memory link is handed over as a function, so a client that connects again dials a new
    // link.
    void PointAtServer(RoomClient& client) override {
        if (process) return client.UseServer(process->Address());
        client.UseServer([this] { return network.Dial(); });
    }

    // Asks GetParam() and not process, because process is empty after KillServer() while real time
    // must still pass for the UDP clients. In memory the network advances first, so the server's
    // update sees what has just arrived.
    void StepServer(float seconds) override {
        if (GetParam() == LinkKind::Udp) return std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
        network.Advance(seconds);
        if (server) server->Server().Update();
    }

    // Initialised after the TestRoom base, which has made the server by then.
    MemoryNetwork network = server->Network();  // goes on when the server is killed
    // Filled for Udp alone. PointAtServer and StopServer take an empty value to mean the embedded
    // server.
    std::optional<ServerProcess> process;
    int lastMark = 0;
};

INSTANTIATE_TEST_SUITE_P(BothLinks, RoomBehaviour, testing::Values(LinkKind::Memory, LinkKind::Udp));

TEST_P(RoomBehaviour, PlayersConnectMeetAndPart) {
    AddConnected();
    EXPECT_EQ(Client(0).Region(), "local");
    // Outside a room there is nobody to receive an event, so the call itself says no.
    EXPECT_FALSE(Client(0).RaiseEvent(1, {}, EventReceivers::All));
    Client(0).JoinLobby();
    EXPECT_EQ(Answer(0), "lobby");
    // Too many players for a room. The refusal comes as a report and leaves the connection usable,
    // as the next CreateRoom shows.
    Client(0).CreateRoom({.maxPlayers = 1000});
    EXPECT_EQ(Answer(0), "not created");
    Client(0).CreateRoom({});
    EXPECT_EQ(Answer(0), "created");
    // Refused at once, since the client is already in the room it created.
    EXPECT_FALSE(Client(0).JoinRandomRoom());

    AddPlayer();
    EXPECT_TRUE(Client(0).IsMasterClient());
    EXPECT_FALSE(Client(1).IsMasterClient());
    EXPECT_EQ(Client(1).CurrentRoom().players.at(0).nickname, "A");
    EXPECT_GT(Client(0).RoundTripMilliseconds(), 0);
    EXPECT_NEAR(Client(0).ServerTime(), Client(1).ServerTime(), 0.5);

    Client(1).Disconnect();
    EXPECT_EQ(Answer(0), "B left");
    // Compares the whole diary, so an extra or repeated report fails too. The creator hears
    // "created" before "joined"; the one who joins hears "joined" alone and nothing about those
    // already there.
    EXPECT_EQ(DiaryOf(0).lines,
              (Lines{"connected", "lobby", "not created", "created", "joined", "B entered", "B left"}));
    EXPECT_EQ(DiaryOf(1).lines, (Lines{"connected", "joined", "ByClient"}));
    // The same client object can be used again after a disconnect.
    EXPECT_TRUE(Client(1).Connect());
    EXPECT_EQ(Answer(1), "connected");
}

TEST_P(RoomBehaviour, ARandomJoinFindsOnlyARoomThatFits) {
    // The byte type matters: a filter matches on type as well as value.
    const RoomProperties group{{"group", std::uint8_t{1}}};
    AddConnected();
    // Only "group" is listed. A filter on "unlisted" finds nothing even with the right value,
    // though those who join do receive that property.
    Client(0).CreateRoom(
        {.maxPlayers = 2, .properties = {{"group", std::uint8_t{1}}, {"unlisted", 5}}, .listedProperties = {"group"}});
    ASSERT_EQ(Answer(0), "created");

    AddConnected();
    EXPECT_EQ(TryJoining(1, {{"group", std::uint8_t{2}}}), "no room");
    EXPECT_EQ(TryJoining(1, {{"group", 1}}), "no room") << "an int is not a byte";
    EXPECT_EQ(TryJoining(1, {{"unlisted", 5}}), "no room");
    // Takes one flag away per round, so each is shown to hide the room by itself.
    for (const auto setFlag : {&RoomClient::SetRoomOpen, &RoomClient::SetRoomVisible}) {
        (Client(0).*setFlag)(false);
        // Player 1's mark is sent after the flag, so once it has come back the server has dealt
        // with the flag. Without this the join could overtake it.
        Settle();
        // One is false and the other still true: the setter has not touched its neighbour.
        EXPECT_NE(Client(0).CurrentRoom().isOpen, Client(0).CurrentRoom().isVisible);
        EXPECT_EQ(TryJoining(1, group), "no room");
        (Client(0).*setFlag)(true);
        Settle();
    }

    AddConnected();
    // App 2 was added with version 1 and App 3 gets version 2.
    gameVersion = "2";
    AddConnected();
    // Tried while one of the two places is still free, so the version is the sole reason for the
    // refusal. The join below fills the room, and App 2 then fails for lack of a place.
    EXPECT_EQ(TryJoining(3, group), "no room") << "another game version";
    EXPECT_EQ(TryJoining(1, group), "joined");
    EXPECT_EQ(*Client(1).CurrentRoom().Property<int>("unlisted"), 5);
    EXPECT_EQ(TryJoining(2, group), "no room") << "the room is full";
}

TEST_P(RoomBehaviour, CallsReachTheirTargetsAndOverloadsInOrder) {
    AddPlayers(3);
    const ViewId view = Spawn(0);
    // The arguments pick the overload: a lone int is noted with its sender, an int with a string
    // is noted with that string.
    View(1, view).Call("Say", CallTarget::Others, 1);
    View(1, view).Call("Say", CallTarget::All, 2, "all");
    Lines expected{"1 from 2", "2 all"};
    // Thirty-seven more calls give loss and jitter a chance to disturb the order, which reliable
    // delivery has to hide.
    for (int number = 3; number < 40; ++number) {
        View(1, view).Call("Say", CallTarget::Others, number);
        expected.push_back(fmt::format("{} from 2", number));
    }
    Settle();
    EXPECT_EQ(PuppetOf(0, view).calls, expected);
    EXPECT_EQ(PuppetOf(2, view).calls, expected);
    // The caller is not among the Others, so it sees just the call made to All.
    EXPECT_EQ(PuppetOf(1, view).calls, Lines{"2 all"});
}

TEST_P(RoomBehaviour, CallsThatDoNotFitAreDropped) {
    AddPlayers(3);
    const ViewId view = Spawn(0);
    // The calls that must be dropped on arrival: a float for an int, no argument at all, an
    // unknown name, a 7 that is no Mood, and further down a Feel from a player who does not
    // control the object. That makes the five logged lines; the controller's Angry gets through.
    View(0, view).Call("Say", CallTarget::Others, 1.0f);
    View(0, view).Call("Say", CallTarget::Others);
    View(0, view).Call("Shout", CallTarget::Others, 1);
    View(0, view).Call("Feel", CallTarget::Others, 7);
    View(0, view).Call("Feel", CallTarget::Others, Mood::Angry);
    View(1, view).Call("Feel", CallTarget::Others, Mood::Calm);
    // Refused in the caller's own App, since player 2 does not control the view. Hence the log
    // line is looked for there and not at a receiver.
    View(1, view).Call("Say", CallTarget::OthersBuffered, 1);
    Settle();
    EXPECT_EQ(PuppetOf(2, view).calls, Lines{"Angry"});
    EXPECT_EQ((*this)[2].CountLogged("does not take the call"), 5);
    EXPECT_EQ((*this)[1].CountLogged("may buffer"), 1);
}

TEST_P(RoomBehaviour, EventsReachTheirReceiversAlsoWhileTimeStandsStill) {
    AddPlayers(3);
    // A paused game must still hear events, so delivery cannot hang on scaled time.
    for (int index = 0; index < Size(); ++index) (*this)[index].clock.timeScale = 0;
    Client(1).RaiseEvent(1, Pack(10), EventReceivers::All);
    Client(1).RaiseEvent(2, Pack(20), EventReceivers::Others);
    Client(1).RaiseEvent(3, Pack(30), EventReceivers::Master);
    // Even the sender's own copy of an event to All waits for a later step, so a handler does not
    // run in the middle of RaiseEvent.
    EXPECT_EQ(DiaryOf(1).events, Lines{}) << "not inside the call";
    Settle();
    // Player 1 is master and one of the Others, so it gets all three. The sender gets the one to
    // All, and player 3 gets all but the master's.
    EXPECT_EQ(DiaryOf(0).events, (Lines{"1:10 from 2", "2:20 from 2", "3:30 from 2"}));
    EXPECT_EQ(DiaryOf(1).events, (Lines{"1:10 from 2"}));
    EXPECT_EQ(DiaryOf(2).events, (Lines{"1:10 from 2", "2:20 from 2"}));
}

TEST_P(RoomBehaviour, TheStreamCarriesTheControllersState) {
    AddPlayers(2);
    const ViewId view = Spawn(1);
    PuppetOf(1, view).transform.SetPosition({3, 0, 4});
    const Puppet& copy = PuppetOf(0, view);
    // Spawn() has settled, so early packets may still carry the old position. Sixteen are about a
    // second of streaming, time enough for the new one to arrive.
    ASSERT_TRUE(WaitUntil([&] { return copy.packets.size() >= 16; }));
    EXPECT_EQ(copy.transform.Position(), Vec3(3, 0, 4));
    EXPECT_EQ(copy.packets.back().sender, 2);
    // Jitter can let one packet overtake another, yet the copy must not see time run backwards.
    EXPECT_TRUE(std::ranges::is_sorted(copy.packets, {}, &StreamInfo::sentAt));
    EXPECT_NEAR(copy.packets.back().sentAt, Client(0).ServerTime(), 0.5);
    // The controller is the source of the state and does not get its own stream back.
    EXPECT_TRUE(PuppetOf(1, view).packets.empty());
}

TEST_P(RoomBehaviour, ALateJoinerGetsTheSceneTheObjectsAndTheirBufferedCalls) {
    AddPlayers(2);
    (*this)[0].Open("Arena");
    ASSERT_TRUE(WaitUntil([&] { return (*this)[1].scene.Name() == "Arena"; }));
    // Position, rotation and data all differ from their defaults, so the late joiner's copy shows
    // whether each one was passed on.
    const ViewId hero = IdOf(Client(1).Instantiate(Puppet::path, {1, 2, 3}, Euler({0, 90, 0}), Pack("hero")));
    const ViewId bot = IdOf(Client(0).InstantiateRoomObject(Puppet::path, {}, {}, Pack("bot")));
    const ViewId gone = Spawn(0);
    // Room objects are the master's to make, and player 2 is not master.
    EXPECT_EQ(Client(1).InstantiateRoomObject(Puppet::path, {}), nullptr);
    View(0, gone).Call("Say", CallTarget::OthersBuffered, 0);
    // Takes away "gone" and with it the call buffered for it. The bot stays, as it belongs to the
    // room and not to player 1.
    Client(0).DestroyPlayerObjects(Client(0).LocalPlayer());
    // Not buffered, so it must be missing from what the late joiner sees. The two after it are
    // buffered and must arrive in the order of the calls.
    View(1, hero).Call("Say", CallTarget::Others, 1);
    View(1, hero).Call("Feel", CallTarget::OthersBuffered, Mood::Angry);
    View(1, hero).Call("Say", CallTarget::OthersBuffered, 2);
    // The hero's owner leaves before the third player comes, so object and calls can reach that
    // player from the room's history alone.
    Client(1).Disconnect();
    ASSERT_EQ(Answer(0), "B left");

    AddPlayer();
    Settle();
    EXPECT_EQ((*this)[2].scene.Name(), "Arena");
    EXPECT_EQ(PuppetOf(2, hero).calls, (Lines{"Angry", "2 from 2"}));
    EXPECT_EQ(PuppetOf(2, hero).data, Pack("hero"));
    EXPECT_EQ(PuppetOf(2, hero).transform.Position(), Vec3(1, 2, 3));
    EXPECT_NEAR(PuppetOf(2, hero).transform.EulerAngles().y, 90, 0.01f);
    EXPECT_EQ(PuppetOf(0, bot).data, Pack("bot"));
    EXPECT_EQ(View(2, bot).Controller(), 1);
    EXPECT_EQ((*this)[2].scene.FindComponents<Puppet>().size(), 2u);
}

TEST_P(RoomBehaviour, TheMasterHandsOverItsRoleAndItsObjects) {
    AddPlayers(3);
    const ViewId bot = IdOf(Client(0).InstantiateRoomObject(Puppet::path, {}));
    const ViewId hero = Spawn(0);
    const ViewId third = Spawn(2);
    bool wasMineWhenTold = false;
    // Asks inside the callback, because control must have passed on before the game hears that the
    // player left. Find() takes no client and so answers for the App whose callback is running.
    Client(1).onPlayerLeft.Add(this, [&] { wasMineWhenTold = NetworkView::Find(bot)->IsMine(); });

    // Sent right before the disconnect and must still arrive: leaving may not cut off what was
    // sent reliably.
    View(0, hero).Call("Say", CallTarget::Others, 1, "farewell");
    Client(0).Disconnect();
    Settle();
    EXPECT_TRUE(wasMineWhenTold);
    EXPECT_TRUE(Client(1).IsMasterClient());
    // The new master takes over the leaver's own objects as well as the room's, while those of
    // players who are still there stay with them.
    EXPECT_TRUE(View(1, hero).IsMine());
    EXPECT_FALSE(View(1, third).IsMine());
    EXPECT_EQ(PuppetOf(2, hero).calls, Lines{"1 farewell"});

    PuppetOf(1, bot).transform.SetPosition({9, 0, 9});
    EXPECT_TRUE(WaitUntil([&] { return PuppetOf(2, bot).transform.Position() == Vec3(9, 0, 9); }));
    // The new master has to carry on with the room's ids where the old one stopped; a repeated id
    // would clash with the bot.
    EXPECT_NE(IdOf(Client(1).InstantiateRoomObject(Puppet::path, {})), bot);
    Client(2).DestroyPlayerObjects(1);
    EXPECT_NE(Client(2).FindView(hero), nullptr) << "only the controller can destroy";
    // Player 1 is long gone, but the number still names the objects it made. Client 1 may destroy
    // them because it controls them now.
    Client(1).DestroyPlayerObjects(1);
    Settle();
    EXPECT_EQ(Client(2).FindView(hero), nullptr);

    // Bot, hero and third. Who controlled what also stays as it was at the moment of leaving.
    EXPECT_EQ((*this)[0].scene.FindComponents<Puppet>().size(), 3u) << "the leaver's scene keeps its objects";
    EXPECT_TRUE(View(0, hero).IsMine());
    EXPECT_FALSE(View(0, third).IsMine());
}

TEST_P(RoomBehaviour, ALeaversObjectsGoUnlessTheRoomKeepsThem) {
    AddConnected();
    // Created by hand, because the rooms that AddPlayers() leads to keep a leaver's objects, as
    // the test above shows.
    Client(0).CreateRoom({.keepsLeaversObjects = false});
    ASSERT_EQ(Answer(0), "created");
    AddPlayer();
    const ViewId bot = IdOf(Client(0).InstantiateRoomObject(Puppet::path, {}));
    const ViewId hero = Spawn(0);
    Remove(0);
    ASSERT_EQ(Answer(1), "A left");
    EXPECT_EQ(Client(1).FindView(hero), nullptr);
    // The room's own object is spared and goes to the new master.
    EXPECT_TRUE(View(1, bot).IsMine());
}

TEST_P(RoomBehaviour, AKilledServerIsReportedWithinTenSeconds) {
    AddPlayers(2);
    const ViewId view = Spawn(0);
    // An App that has not connected yet. It dials after the kill and must report an unreachable
    // server, not a lost one.
    AddApp();
    KillServer();
    Client(2).Connect();
    Wait(10);
    EXPECT_EQ(DiaryOf(0).lines.back(), "TimedOut");
    EXPECT_EQ(DiaryOf(1).lines.back(), "TimedOut");
    EXPECT_EQ(DiaryOf(2).lines, Lines{"ServerUnreachable"});
    // Losing the server is not a handover: player 2 must not take player 1's object for its own.
    EXPECT_FALSE(View(1, view).IsMine());
}

TEST_P(RoomBehaviour, AServerThatStopsSaysSo) {
    AddPlayers(2);
    StopServer();
    // The cause tells an orderly stop from a silent one, which the clients above could only report
    // as TimedOut.
    EXPECT_EQ(Answer(1), "ServerClosed");
}

}  // namespace
