/*
 * Takes the player into a battle room and, after a failure, back to the menu. Connect loads the
 * battle scene and, after a pause, either joins a room or opens a connection whose callback does
 * so; when no random room can be joined, it creates one. A battle scene loaded any other way gets
 * an offline session, and loading a different scene ends the connection. isLoadingForOnline tells
 * these cases apart, and connectSequence holds the start-up routine under way. The object outlives
 * scene changes, because the load handler and the client's callbacks live on it.
 */
#include "battle/network/NetworkManager.h"

#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "battle/CanvasMainBattle.h"
#include "core/Constants.h"
#include "core/EventDispatcher.h"
#include "core/Log.h"
#include "data/save/UnitRoamingData.h"
#include "engine/gui/Text.h"
#include "engine/rooms/client/NetworkView.h"
#include "engine/rooms/client/RoomClient.h"
#include "engine/runtime/Preferences.h"
#include "screens/loading/PanelLoading.h"
#include "services/GameLocalize.h"
#include "ui/message/PopupMessageData.h"
#include "ui/panels/UIMenuManager.h"
#include "units/UnitManager.h"

using engine::GetRoomClient;

namespace {

constexpr char groupKey[] = "group";
constexpr char livePlayerCountKey[] = "LivePlayerCount";
constexpr char nicknamePreference[] = "PlayerName_1";
constexpr float streamRate = 16;
constexpr float secondsBeforeConnecting = 2;
constexpr float coverSeconds = 0.5f;

// Searching for a room and creating one both use this, so the group's key and byte type agree on
// both sides.
engine::RoomProperties GroupProperties() { return {{groupKey, static_cast<std::uint8_t>(NetworkManager::GetGroup())}}; }

// The menu scene opens its main menu by itself.
void ReturnToMenu() {
    if (PanelLoading* cover = PanelLoading::Instance()) cover->Show(coverSeconds);
    engine::GetScene().Load(NameConstants::Menu);
}

// The way back hangs on the popup's closing rather than on its button, so that the back key takes it too.
void ShowFailure(std::string title) {
    UIMenuManager* panels = UIMenuManager::Instance();
    // Without a menu manager there is no popup, and so no return to the menu from here either.
    if (!panels) return;
    if (const engine::Object* earlier = panels->GetPanel(PanelType::POPUP_MESSAGE))
        panels->HidePanel(earlier->name, true);
    panels->ShowPanel(PanelType::POPUP_MESSAGE,
                      PopupMessageData{.Type = PopupMessageType::INFO,
                                       .Title = std::move(title),
                                       .ButtonCap = "OK",
                                       .onClickClose = [] { UIMenuManager::Instance()->CloseTopPanel(); },
                                       .onClosemgs = ReturnToMenu});
}

// A second line for the causes that no check of the player's own connection would find.
std::string ReasonLine(engine::DisconnectCause cause) {
    using enum engine::DisconnectCause;
    switch (cause) {
        case ServerFull:
        case TooManyConnections: return "\n" + GameLocalize::GetText("ui/server_full");
        case OtherProtocol: return "\n" + GameLocalize::GetText("ui/server_other_version");
        default: return {};
    }
}

}  // namespace

void NetworkManager::OnCreate() {
    SceneSingleton::OnCreate();
    // A duplicate must stop here, or it would handle the client's callbacks a second time.
    if (IsDuplicate()) return;
    object.KeepAcrossScenes();
    object.scene.onLoaded.Add(this, &NetworkManager::HandleSceneLoaded);

    engine::RoomClient& client = GetRoomClient();
    client.onConnected.Add(this, &NetworkManager::OnConnectedToMaster);
    client.onDisconnected.Add(this, &NetworkManager::OnDisconnected);
    client.onJoinedLobby.Add(this, &NetworkManager::OnJoinedLobby);
    client.onJoinRandomFailed.Add(this, &NetworkManager::OnJoinRandomFailed);
    client.onCreatedRoom.Add(this, &NetworkManager::OnCreatedRoom);
    client.onCreateRoomFailed.Add(this, &NetworkManager::OnCreateRoomFailed);
    client.onJoinedRoom.Add(this, &NetworkManager::OnJoinedRoom);
    client.onPlayerEntered.Add(this, &NetworkManager::OnPlayerEnteredRoom);
    client.onPlayerLeft.Add(this, &NetworkManager::OnPlayerLeftRoom);
    client.onEvent.Add(this, &NetworkManager::OnEvent);
}

void NetworkManager::OnStart() { GetRoomClient().streamRate = streamRate; }

void NetworkManager::OnFrame() {
    if (object.scene.BuildIndex() != onlineSceneIndex) return;
    const CanvasMainBattle* canvas = CanvasMainBattle::Instance();
    if (canvas && canvas->textPing) canvas->textPing->text = std::to_string(GetRoomClient().RoundTripMilliseconds());
}

void NetworkManager::Connect() {
    // A repeated call drops the routine that is still waiting, so two of them cannot both join or
    // connect.
    connectSequence.Stop();
    connectSequence = StartRoutine(IEConnect());
}

engine::Routine NetworkManager::IEConnect() {
    engine::LogInfo("Start Connect");
    // Must be set before the load: HandleSceneLoaded would otherwise stop this routine and start
    // an offline session.
    isLoadingForOnline = true;
    object.scene.Load(NameConstants::Battle);
    Prepare(false);
    co_await engine::Seconds(secondsBeforeConnecting);
    // True when Prepare kept an idle online connection; no new one is opened then, so the join is
    // made here.
    if (GetRoomClient().IsConnectedAndReady()) {
        JoinRandomRoom();
    } else {
        isConnecting = GetRoomClient().Connect();
    }
}

void NetworkManager::HandleSceneLoaded() {
    // The exchange clears the flag as it reads it, so it covers a single load.
    if (std::exchange(isLoadingForOnline, false)) return;
    // Whatever was under way belonged to the scene that has gone.
    connectSequence.Stop();
    if (object.scene.BuildIndex() == onlineSceneIndex) {
        connectSequence = StartRoutine(IEConnectOffline());
    } else {
        // The menu scene that ReturnToMenu loads arrives here as well.
        GetRoomClient().Disconnect();
        EndStay();
    }
}

engine::Routine NetworkManager::IEConnectOffline() {
    // Prepare asks for a disconnect that may take several frames, and the new connection has to
    // wait until that is over.
    Prepare(true);
    while (GetRoomClient().State() == engine::ClientState::Disconnecting) co_await engine::NextFrame();
    isConnecting = GetRoomClient().Connect();
}

void NetworkManager::Prepare(bool isOffline) {
    engine::RoomClient& client = GetRoomClient();
    // Only an idle online connection is of use to another match.
    if (isOffline || client.offlineMode || client.State() != engine::ClientState::Connected) client.Disconnect();
    EndStay();
    // These settings come after the old connection is given up and before either calling routine
    // connects.
    client.nickname = engine::Slot<engine::Preferences>().GetString(nicknamePreference);
    client.offlineMode = isOffline;
    client.automaticallySyncScene = true;
    client.gameVersion = gameVersion;
}

void NetworkManager::Disconnect() {
    if (!GetRoomClient().IsConnectedAndReady()) return;
    GetRoomClient().Disconnect();
    EndStay();
}

int NetworkManager::GetGroup() {
    constexpr int levelsPerGroup = 5;
    constexpr int topGroup = 2;
    constexpr int highestGroupedLevel = 15;
    const int level = UnitManager::ChosenHero().Level();
    // Levels below 5 give 0, 5 to 9 give 1, and 10 to 15 give 2, since 15 / 5 = 3 is capped; from
    // 16 on the group is 0 again.
    return level > highestGroupedLevel ? 0 : std::min(level / levelsPerGroup, topGroup);
}

void NetworkManager::JoinRandomRoom() {
    if (GetRoomClient().IsInRoom()) return;
    engine::LogInfo("Start JoinRandomRoom ");
    GetRoomClient().JoinRandomRoom(GroupProperties());
}

void NetworkManager::CreateOwnRoom() {
    // The objects of players who leave are kept in the room, so removing them takes a separate
    // call such as DestroyPlayer.
    GetRoomClient().CreateRoom({.maxPlayers = maxPlayers,
                                .keepsLeaversObjects = true,
                                .properties = GroupProperties(),
                                .listedProperties = {groupKey}});
}

void NetworkManager::InitRoomproperties() { GetRoomClient().SetRoomProperty(livePlayerCountKey, 0); }

void NetworkManager::DestroyPlayer(const engine::NetworkView& view) {
    // Any client may make this call, but only the one that owns the view acts on it.
    if (view.IsMine()) GetRoomClient().DestroyPlayerObjects(view.Creator());
}

void NetworkManager::LogRoomInfo() {
    const engine::RoomInfo& room = GetRoomClient().CurrentRoom();
    // Null while the room has no such property; the log then shows an empty text for it.
    const int* livePlayerCount = room.Property<int>(livePlayerCountKey);
    engine::LogInfo(fmt::format(
        "Master client id: {0}\nRooom name: {1}\nNetworkClientState: {2}\nPlayerCount: {3}\nRoom CustomProperties: "
        "{4}\nNetworkClientState: {2}",
        room.Master(), room.name, engine::EnumName(GetRoomClient().State()), room.PlayerCount(),
        livePlayerCount ? std::to_string(*livePlayerCount) : ""));
}

void NetworkManager::OnConnectedToMaster() {
    Log::Info("OnConnectedToMaster");
    JoinRandomRoom();
}

void NetworkManager::OnJoinRandomFailed() {
    Log::Info("OnJoinRandomFailed. Creating our own room...");
    CreateOwnRoom();
}

void NetworkManager::OnCreatedRoom() {
    Log::Info("OnCreatedRoom");
    Log::Info("Region: ", GetRoomClient().Region());
    InitRoomproperties();
}

void NetworkManager::OnCreateRoomFailed() {
    connectionFailedEvent.Raise();
    Log::Info("OnCreateRoomFailed");
    GiveUp();
}

void NetworkManager::OnJoinedLobby() {
    Log::Info("OnJoinedLobby");
    GetRoomClient().JoinRandomRoom();
}

void NetworkManager::GiveUp() {
    // OnDisconnected shows no popup for a disconnect that the client asked for, so the message has
    // to be shown here.
    Disconnect();
    ShowFailure("Error! Please try again!");
}

void NetworkManager::OnDisconnected(engine::DisconnectCause cause) {
    isConnecting = false;
    EndStay();
    connectionFailedEvent.Raise();
    EventDispatcherExtension::PostEvent(this, EventID::BattleDisconnect);
    // The events above go out whatever the cause; a disconnect by the client itself ends here,
    // without a popup and without abandoning the battle.
    if (cause == engine::DisconnectCause::ByClient) return;

    Log::Warning("[Network] Disconnected: ", engine::Describe(cause));
    if (BattleManager* battle = BattleManager::Instance()) battle->Abandon();
    ShowFailure("Check your internet connection!" + ReasonLine(cause));
    const UIMenuManager* panels = UIMenuManager::Instance();
    // A defeat panel that is present is switched off, so that it does not stand beside the failure
    // message.
    if (engine::Object* defeat = panels ? panels->GetPanel(PanelType::POPUP_DEFEAT) : nullptr) defeat->SetActive(false);
}
