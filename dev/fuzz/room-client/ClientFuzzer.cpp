// A hostile server talks to a real client. The input is a list of steps: a byte that picks what happens, and for a
// message its length and bytes. The first byte says whether the client starts out in a room.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/rooms/client/AnimatorView.h"
#include "engine/rooms/client/RoomClient.h"
#include "engine/rooms/link/MemoryNetwork.h"
#include "engine/runtime/App.h"
#include "fuzz/FuzzInput.h"

using namespace engine;

namespace {

// TakeStep picks a move by a byte modulo Count: with ten moves, 12 means Wait. Count must stay
// last, and a new or moved entry changes what the inputs of an existing corpus do.
enum class Move { Tell, TellWithNext, Wait, HangUp, Connect, Disconnect, Join, Create, Spawn, Destroy, Count };

// Short names, which a fuzzer finds soon.
constexpr const char* templatePath = "T";
constexpr const char* sceneName = "S";
constexpr float frameSeconds = 0.07f;
constexpr float waitSeconds = 3;

// Two handlers share the name "c", one with arguments and one without, so a message can reach
// either. They act on the client from inside a call: one sends a buffered call back, the other
// disconnects.
class Receiver final : public NetworkBehaviour {
    void OnCreate() override {
        View().Receive("c", this, &Receiver::Answer);
        View().Receive("c", this, &Receiver::Leave, CallFrom::Controller);
    }

    void Answer(Search choice, const std::string& text) { View().Call("c", CallTarget::OthersBuffered, choice, text); }
    void Leave() { GetRoomClient().Disconnect(); }
};

void BuildTemplate(Object& root) {
    const auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer().AddState("Idle").SpeedBy("Speed").To("Idle").OnTrigger("Attack");
    root.Add<Animator>(controller);
    root.Add<AnimatorView>().Bool("Run").Float("Speed", 0, 10).Trigger("Attack");
    root.Add<Receiver>();
}

class Bench {
public:
    Bench() {
        // An exception that the app logs becomes a finding, even though it was caught.
        app.log.onLine.Add(
            this, [](LogLevel level, std::string_view line) { FuzzCheck(level != LogLevel::Exception, line); });
        AddNetworkedTemplate(app.resources, templatePath, BuildTemplate);
        // Registered as a plain template, so a server that asks for it by name must not get it
        // built.
        app.resources.AddTemplate("U", [](Object&) { FuzzCheck(false, "only networked templates are made"); });
        app.resources.AddScene(sceneName, [](Scene&) {});
        client.automaticallySyncScene = true;
        client.UseServer([this] { return network.Dial(); });
        client.Connect();
        // Lets the server see the new link, which sets peer; before that there is nobody to send
        // to.
        Step(frameSeconds);
    }

    // Bytes alone would seldom get this far.
    void EnterRoom() {
        Tell(wire::Welcome{});
        client.JoinRandomRoom();
        Tell(wire::RoomJoined{{.maxPlayers = 4, .players = {{1}, {2}}}});
        Tell(wire::Relayed<wire::Instantiate>{{1}, {1, templatePath}});
    }

    void TakeStep(FuzzInput& input) {
        const auto move = static_cast<Move>(input.Byte() % static_cast<int>(Move::Count));
        switch (move) {
            // Returns without a step, so this message is still waiting when the next move comes
            // and both can arrive in one frame.
            case Move::TellWithNext: return server->SendTo(peer, input.Chunk());
            case Move::Tell: server->SendTo(peer, input.Chunk()); break;
            case Move::HangUp: server->Close(peer); break;
            case Move::Connect: client.Connect(); break;
            case Move::Disconnect: client.Disconnect(); break;
            case Move::Join: client.JoinRandomRoom(); break;
            case Move::Create: client.CreateRoom({}); break;
            case Move::Spawn: client.Instantiate(templatePath, {}); break;
            case Move::Destroy: client.DestroyPlayerObjects(input.Byte()); break;
            default: return Step(waitSeconds);
        }
        Step(frameSeconds);
    }

private:
    void Tell(wire::ServerMessage message) {
        server->SendTo(peer, wire::Encode(std::move(message)).value());
        Step(frameSeconds);
    }

    // Moves the network, then the app, then reads what reached the server. Only opened links
    // matter here: a reconnect brings a new peer, and everything else the client sends is dropped.
    // The room's rules are checked after every step, so a finding points to the move that broke
    // them.
    void Step(float seconds) {
        network.Advance(seconds);
        app.Step(seconds);
        for (const LinkEvent& event : server->Receive()) {
            if (event.kind == LinkEvent::Kind::Opened) peer = event.peer;
        }
        const RoomInfo& room = client.CurrentRoom();
        FuzzCheck(client.IsInRoom() == room.HasPlayer(client.LocalPlayer()), "a client is one of its room's players");
        FuzzCheck(room.PlayerCount() <= room.maxPlayers, "a room holds no more than its size");
    }

    // The order matters, as members are made from top to bottom: the server needs the network, and
    // the client is fetched once the app exists.
    MemoryNetwork network;
    std::unique_ptr<Link> server = network.Listen();
    PeerId peer = 0;
    App app;
    RoomClient& client = GetRoomClient();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    Bench bench;
    // An empty input deals a zero and stays outside the room. The loop below ends because each
    // step uses up at least one byte.
    if (input.Byte() != 0) bench.EnterRoom();
    while (!input.IsEmpty()) bench.TakeStep(input);
    return 0;
}
