#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/rooms/wire/RoomTypes.h"

namespace engine {
class NetworkView;
struct RoomEvent;
}  // namespace engine

// Owns the link to the room service: finds a room, fills it and brings its match to the start. The first one outlives
// its scene. Connect plays online; a battle scene that is loaded in any other way, as for a story stage, runs the same
// flow offline, with bots filling the room at once.
class NetworkManager final : public SceneSingleton<NetworkManager> {
public:
    static constexpr std::uint8_t startEventCode = 1;

    int onlineSceneIndex = 1;       // the battle scene's build index
    int maxPlayers = 8;             // units in a match, humans and bots together
    float startTimeOut = 60;        // seconds that a room waits for humans
    float privateStartTimeOut = 3;  // the same on the server inside this process, where nobody else can come
    std::string gameVersion = "1";
    int playerPositionID = -1;  // the local seat: this player's place in the order of arrival, fixed at the start
    bool isConnecting = false;
    engine::Event<> connectionFailedEvent;

    // Matchmaking (NetworkManager.cpp)

    // Loads the battle scene afresh and looks for a room.
    void Connect();
    // Shows no message. It does nothing without a connection.
    void Disconnect();
    void JoinRandomRoom();
    void CreateOwnRoom();
    // The level band of the hero chosen for battle, from 0 to 2. Players meet only within one.
    static int GetGroup();
    static void InitRoomproperties();
    static void DestroyPlayer(const engine::NetworkView& view);
    static void LogRoomInfo();

    // The start of the match (NetworkManagerRoom.cpp)

    // The room property that holds where a seat's hero starts.
    static std::string SeatKey(int seat);
    // Only if the room is full.
    void SendStartSpawnEvent();

private:
    // What lasts only as long as the stay in one room.
    struct Stay {
        std::vector<engine::RoutineHandle> sequences;
        engine::RoutineHandle startTimeOutSequence;
        std::vector<engine::PlayerId> starters;  // who was in the room at the start event; empty before it
        bool hasSentStart = false;
        bool areBotsDue = false;  // whoever is master runs their brains
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Routine IEConnect();
    engine::Routine IEConnectOffline();
    void Prepare(bool isOffline);
    void HandleSceneLoaded();
    void OnConnectedToMaster();
    void OnJoinRandomFailed();
    void OnCreatedRoom();
    void OnCreateRoomFailed();
    void OnJoinedLobby();
    void OnDisconnected(engine::DisconnectCause cause);
    void GiveUp();

    void OnJoinedRoom();
    void OnPlayerEnteredRoom();
    void OnPlayerLeftRoom();
    void OnEvent(const engine::RoomEvent& event);
    void HandleStartEvent(const engine::RoomEvent& event);
    engine::RoutineHandle StartInRoom(engine::Routine sequence);
    void EndStay();
    bool HasStarted() const { return !stay.starters.empty(); }
    float WaitingTime() const;
    void TakeSeat();
    std::optional<engine::Vec3> SeatPosition() const;
    void SettleRoster(bool fillWithBots) const;

    engine::Routine WaitForSceneChange();
    engine::Routine SpawnPlayer(engine::Vec3 position);
    engine::Routine SetPlayerPosition();
    engine::Routine StartCountTimeOut();
    engine::Routine CheckTimeOut();
    engine::Routine StartGame(int first, int last);
    engine::Routine WaitEnableAI();

    engine::RoutineHandle connectSequence;
    bool isLoadingForOnline = false;  // Connect has asked for the battle scene, which is not there yet
    Stay stay;
};
