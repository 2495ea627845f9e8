// From entering a room to the start of its match. The server gives every client the same order of arrivals, departures
// and events, so all agree on who was there at the start event; seats and the roster are derived from that.

#include <fmt/format.h>

#include "battle/BattleManager.h"
#include "battle/network/NetworkManager.h"
#include "battle/zone/Zone.h"
#include "combat/growth/ExpSpawner.h"
#include "core/Log.h"
#include "core/Search.h"
#include "engine/rooms/client/RoomClient.h"
#include "screens/loading/PanelLoadMap.h"
#include "services/SoundManager.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

using engine::GetRoomClient;

namespace {

constexpr float checkTimeOutMargin = 6;
constexpr float secondsForBotsToArrive = 0.5f;
constexpr float secondsUntilBotsThink = 1;
constexpr float secondsUntilCountdown = 1;

const engine::RoomInfo& Room() { return GetRoomClient().CurrentRoom(); }

bool IsMaster() { return GetRoomClient().IsMasterClient(); }

void LogPlayerCount() { engine::LogInfo(fmt::format("Currrent player count: {}", Room().PlayerCount())); }

// A match's orbs are spread only once, so a new master need not know whether the former one got that far.
void SpreadOrbs() {
    if (ExpSpawner* orbs = ExpSpawner::Instance()) orbs->SendSpawnExpEvent();
}

bool IsHeroPoint(engine::Vec3 position) {
    constexpr float tolerance = 0.01f;
    return std::ranges::any_of(UnitManager::Instance()->spawnPosition, [&](const engine::Transform* point) {
        return glm::distance(point->Position(), position) < tolerance;
    });
}

}  // namespace

std::string NetworkManager::SeatKey(int seat) { return fmt::format("pp{0}", seat); }

engine::RoutineHandle NetworkManager::StartInRoom(engine::Routine sequence) {
    const engine::RoutineHandle started = StartRoutine(std::move(sequence));
    return stay.sequences.emplace_back(started);
}

void NetworkManager::EndStay() {
    for (engine::RoutineHandle& sequence : stay.sequences) sequence.Stop();
    stay = {};
}

float NetworkManager::WaitingTime() const {
    if (GetRoomClient().offlineMode) return 0;
    return GetRoomClient().IsPrivate() ? privateStartTimeOut : startTimeOut;
}

void NetworkManager::TakeSeat() {
    const std::vector<engine::RoomPlayer>& players = Room().players;
    const auto own = std::ranges::find(players, GetRoomClient().LocalPlayer(), &engine::RoomPlayer::id);
    playerPositionID = static_cast<int>(own - players.begin());
}

void NetworkManager::OnJoinedRoom() {
    Log::Info("OnJoinedRoom");
    StartInRoom(WaitForSceneChange());
    TakeSeat();
    LogPlayerCount();
}

void NetworkManager::OnPlayerEnteredRoom() {
    Log::Info("OnPlayerEnteredRoom");
    LogPlayerCount();
    SendStartSpawnEvent();
}

void NetworkManager::OnPlayerLeftRoom() {
    Log::Info("OnPlayerLeftRoom");
    if (!HasStarted()) TakeSeat();
    if (!IsMaster() || !UnitManager::Instance()) return;
    // A client whose match is over deals no hits and may have hidden the bots: it would freeze them for everyone.
    if (const BattleManager* battle = BattleManager::Instance(); battle && battle->IsOver()) return Disconnect();

    UnitManager::Instance()->TakeOverBots();
    SettleRoster(HasStarted());
    if (!stay.areBotsDue) return;
    SpreadOrbs();
    UnitManager::Instance()->EnableAI(true);
}

engine::Routine NetworkManager::WaitForSceneChange() {
    while (object.scene.BuildIndex() != onlineSceneIndex) co_await engine::NextFrame();
    StartInRoom(SpawnPlayer({}));
    StartInRoom(SetPlayerPosition());
    stay.startTimeOutSequence = StartInRoom(StartCountTimeOut());
    StartInRoom(CheckTimeOut());
}

engine::Routine NetworkManager::SpawnPlayer(engine::Vec3 position) {
    co_await engine::NextFrame();
    UnitManager::Instance()->Init(position);
}

// One client writes all the seats from one shuffle, so no two share a point: the first master that gets this far.
engine::Routine NetworkManager::SetPlayerPosition() {
    while (!UnitManager::LocalHero() || !IsMaster()) co_await engine::NextFrame();
    if (Room().properties.contains(SeatKey(maxPlayers - 1))) co_return;
    const auto& points = UnitManager::Instance()->spawnPosition;
    for (int seat = 0; seat < maxPlayers && !points.empty(); ++seat) {
        GetRoomClient().SetRoomProperty(SeatKey(seat), points[seat % points.size()]->Position());
    }
}

std::optional<engine::Vec3> NetworkManager::SeatPosition() const {
    const auto* position = Room().Property<engine::Vec3>(SeatKey(playerPositionID));
    return position && IsHeroPoint(*position) ? std::optional(*position) : std::nullopt;
}

engine::Routine NetworkManager::StartCountTimeOut() {
    engine::LogInfo("StartCountTimeOut");
    co_await engine::Seconds(WaitingTime());
    while (!UnitManager::LocalHero() || !IsMaster()) co_await engine::NextFrame();

    // The players are counted only once the server has shut the door, since one may be on the way in.
    GetRoomClient().SetRoomOpen(false);
    while (Room().isOpen) co_await engine::NextFrame();
    while (!stay.hasSentStart) {
        SettleRoster(true);
        co_await engine::Seconds(secondsForBotsToArrive);
        SendStartSpawnEvent();
    }
}

// On the master. Removes the heroes of those who left before the start; bots can then make up the number.
void NetworkManager::SettleRoster(bool fillWithBots) const {
    UnitManager& units = *UnitManager::Instance();
    int placesTaken = Room().PlayerCount();
    for (const DynamicUnit* unit : units.allUnits) {
        if (!unit) continue;
        const engine::PlayerId creator = engine::CreatorOf(unit->ViewID());
        if (Room().HasPlayer(creator)) continue;
        if (creator == engine::noPlayer || Contains(stay.starters, creator)) {
            ++placesTaken;
        } else {
            GetRoomClient().DestroyPlayerObjects(creator);
        }
    }
    if (fillWithBots && units.player) units.SpawnAI(placesTaken, maxPlayers);
}

void NetworkManager::SendStartSpawnEvent() {
    const UnitManager* units = UnitManager::Instance();
    if (!units || HasStarted() || stay.hasSentStart) return;
    if (static_cast<int>(units->aiUnits.size()) + Room().PlayerCount() < maxPlayers) return;

    const auto [first, last] = Zone::Instance()->GetCircleData();
    // Closed first: whoever came in after the event would never hear it.
    GetRoomClient().SetRoomOpen(false);
    stay.hasSentStart =
        GetRoomClient().RaiseEvent(startEventCode, engine::Pack(first, last), engine::EventReceivers::All);
}

void NetworkManager::OnEvent(const engine::RoomEvent& event) {
    if (event.code == startEventCode && !HasStarted()) HandleStartEvent(event);
}

void NetworkManager::HandleStartEvent(const engine::RoomEvent& event) {
    const auto circles = engine::Unpack<int, int>(event.content);
    const auto [first, last] = circles.value_or(std::tuple(-1, -1));
    const Zone* zone = Zone::Instance();
    if (!zone || !zone->HasCircles(first, last))
        return Log::Warning("[Network] Dropped a start event with bad circles");

    engine::LogInfo("StartGame");
    for (const engine::RoomPlayer& player : Room().players) stay.starters.push_back(player.id);
    stay.startTimeOutSequence.Stop();
    StartInRoom(StartGame(first, last));
    StartInRoom(CheckTimeOut());
}

engine::Routine NetworkManager::StartGame(int first, int last) {
    while (!UnitManager::LocalHero() || !SeatPosition()) co_await engine::NextFrame();
    UnitManager::LocalHero()->Teleport(*SeatPosition());
    PlayInterfaceSound("match_found");
    if (IsMaster()) {
        // Someone may have left while the event was on its way.
        SettleRoster(true);
        SpreadOrbs();
    }
    StartInRoom(WaitEnableAI());

    co_await engine::Seconds(secondsUntilCountdown);
    PanelLoadMap::Close();
    Zone::Instance()->StartZone(first, last);
}

// Runs on every client, since the master of the start event may be gone by the time that it ends.
engine::Routine NetworkManager::WaitEnableAI() {
    co_await engine::Seconds(secondsUntilBotsThink);
    stay.areBotsDue = true;
    if (!IsMaster()) co_return;
    SpreadOrbs();
    UnitManager::Instance()->EnableAI(false);
}

engine::Routine NetworkManager::CheckTimeOut() {
    co_await engine::Seconds(WaitingTime() + checkTimeOutMargin);
    if (PanelLoadMap::IsOpen()) GiveUp();
}
