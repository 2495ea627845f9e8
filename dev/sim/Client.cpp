/*
 * Runs one whole copy of the game on auto-play and reports to a MatchReport what goes wrong in it.
 * The constructor prepares a save with a random hero and heads for a battle; HandleSceneLoaded
 * then hooks into the battle, and HandleStart switches on the AI and records who takes part. Step
 * drives a frame at a time and, while the match is on, measures its cost and inspects the units.
 * Findings go through Violate, including error lines from the game's own log.
 */
#include "Client.h"

#include <fmt/format.h>

#include <ctime>

#include "apps/launch/Launch.h"
#include "battle/BattleEventManager.h"
#include "battle/BattleManager.h"
#include "battle/CanvasMainBattle.h"
#include "battle/network/NetworkManager.h"
#include "content/battle/Battle.h"
#include "core/Constants.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/rooms/client/RoomClient.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"
#include "units/ai/AIBattleRoyale.h"

namespace {

constexpr char lobbyScene[] = "Lobby";
// Long enough for all to arrive, and short of the real minute, in which nothing happens.
constexpr float startTimeOut = 10;
// At 0.02 seconds a frame, the checks that are thinned out by this run every 0.1 seconds of play.
constexpr int framesPerInspection = 5;
constexpr float groundTolerance = 0.3f;
constexpr double longestHelplessness = 10;

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void DrawLoadout(UnitUserData& hero, engine::Random& random) {
    constexpr std::array talentPairLevels{4, 9, 14};
    constexpr int mostPieces = 4;
    constexpr int pieceLevels = 10;
    for (int pair = 0; pair < std::ssize(talentPairLevels); ++pair) {
        // Talents are numbered two to a pair, so pair 1, open from level 9, starts at talent 2.
        // One talent is drawn from each pair that the hero's level has reached.
        if (hero.Level() >= talentPairLevels[pair]) hero.UnlockTalent(2 * pair + random.Range(0, 2));
    }

    std::vector<EquipmentType> pieces = DataUtility::EnumToList<EquipmentType>();
    random.Shuffle(pieces);
    // Cutting a shuffled list gives a random choice in which no type comes up twice.
    pieces.resize(random.Range(0, mostPieces + 1));
    for (const EquipmentType type : pieces) {
        EquipmentUserData& piece = BaseRoamingData::Instance().GetEquipmentRoamingData().GetItem(type);
        piece.isUnlocked = true;
        piece.exp = EquipmentUserData::CalculateExp(random.Range(0, pieceLevels));
        hero.Equip(piece);
    }
}

void PrepareSave(const ClientSetup& setup) {
    std::vector<UnitType> types = DataUtility::EnumToList<UnitType>();
    std::erase_if(types, std::not_fn(IsHero));
    BaseRoamingData& save = BaseRoamingData::Instance();
    UnitRoamingData& heroes = save.GetUnitRoamingData();
    heroes.indexUnitSelectBattle = engine::Rng().Pick(types);

    UnitUserData& hero = heroes.GetUnit(heroes.indexUnitSelectBattle);
    // The level is stored as experience. This has to precede DrawLoadout, which reads the hero's
    // level to see which talents are open.
    hero.SetData(hero.unitType, true, UnitUserData::CalculateExp(setup.level));
    if (setup.hasLoadout) DrawLoadout(hero, engine::Rng());
    save.GetSettingRoammingData().canAuto = true;
    save.GetSettingRoammingData().userName = fmt::format("Player {}", setup.number);
}

std::string Describe(const DynamicUnit& unit) {
    return fmt::format("{} {}", engine::EnumName(unit.unitType), unit.ViewID());
}

}  // namespace

Client::Client(const ClientSetup& setup, engine::MemoryNetwork& network, MatchReport& report)
    : number(setup.number), report(report), app(CreateGame({}, {.seed = setup.seed, .virtualDate = virtualStartDate})) {
    app->log.printLevel = engine::LogLevel::Silent;
    app->log.onLine.Add(this, [this, verbose = setup.verbose](engine::LogLevel level, std::string_view text) {
        HandleLine(level, text, verbose);
    });
    // The handlers are added before the first scene is opened, so that no loading or death is
    // missed.
    app->scene.onLoaded.Add(this, &Client::HandleSceneLoaded);
    BattleEventManager::Instance().OnUnitDead.Add(this, &Client::HandleDeath);
    // The room client must know to dial the in-memory network before Connect is called below.
    engine::GetRoomClient().UseServer([&network] { return network.Dial(); });
    // The save must be ready before the game heads for a battle, because the hero chosen there is
    // the one to be played.
    PrepareSave(setup);

    app->resources.AddScene(lobbyScene, [](engine::Scene&) { content::AddGameServices(); });
    app->Open(lobbyScene);
    ConstantCurrentLevel::Instance().currentLevelId = setup.stage;
    if (setup.isStory) {
        app->scene.Load(NameConstants::Battle);
    } else {
        NetworkManager::Instance()->startTimeOut = startTimeOut;
        NetworkManager::Instance()->Connect();
    }
}

// The App goes first, since it may still log.
Client::~Client() { app.reset(); }

// This looks in the client's own App, so it can be asked without making that App the current one.
bool Client::IsInRoom() const { return app->slots.Find<engine::RoomClient>()->IsInRoom(); }

void Client::Step() {
    // This comes first because the static calls that follow, such as IsMatchPlaying, are about the
    // current App.
    app->MakeCurrent();
    // Taken before the frame runs, so the frame in which the match ends still counts, while the
    // one in which the countdown ends does not. The time spent in Inspect is left out of
    // playedSeconds.
    const bool isPlaying = hasStarted && BattleManager::IsMatchPlaying();
    const double before = ProcessorSeconds();
    app->Step(frameSeconds);
    if (!isPlaying) return;
    playedSeconds += ProcessorSeconds() - before;
    ++playedFrames;
    Inspect();
}

void Client::Violate(std::string_view what) { report.AddViolation(fmt::format("client {}: {}", number, what)); }

void Client::HandleLine(engine::LogLevel level, std::string_view text, bool verbose) {
    if (verbose) fmt::print(stderr, "{} {:7.2f} {}\n", number, engine::GetClock().UnscaledTime(), text);
    // A warning is only counted. A line at Error or above becomes a violation, whether or not the
    // log is printed.
    if (level == engine::LogLevel::Warning) ++report.warnings;
    if (level >= engine::LogLevel::Error) Violate(text);
}

void Client::HandleSceneLoaded() {
    BattleManager* battle = BattleManager::Instance();
    // The lobby has no BattleManager, so there is nothing to hook into until the battle scene
    // loads.
    if (!battle) return;
    CanvasMainBattle::Instance()->onStartBattle.Add(this, &Client::HandleStart);
    battle->OnVictoryPopupShow.Add(this, [this] { hasResult = hasWon = true; });
    battle->OnDefeatPopupShow.Add(this, [this] { hasResult = true; });
}

void Client::HandleStart() {
    hasStarted = true;
    UnitManager::LocalHero()->object.Require<AIBattleRoyale>().SetEnabled(true);
    for (const DynamicUnit* unit : UnitManager::Instance()->allUnits) {
        // The roster is keyed by view, so two units that share a view number count once and the
        // size check below catches them.
        if (unit) roster[unit->ViewID()] = unit->unitType;
    }
    if (std::ssize(roster) != NetworkManager::Instance()->maxPlayers) {
        Violate(fmt::format("the match starts with {} units", roster.size()));
    }
}

void Client::HandleDeath(const Hit& hit) {
    const DynamicUnit& victim = *hit.victim->GetUnitType<DynamicUnit>();
    // Deaths that come up while the client is outside the room are not recorded.
    if (!IsInRoom()) return;
    // emplace leaves an existing entry alone, so the time and cause of the first death stay when a
    // second is reported for the same view.
    const bool isFirst = deaths.emplace(victim.ViewID(), Death{Time(), hit.attacker != nullptr}).second;
    if (!isFirst) Violate(Describe(victim) + " died twice");
}

void Client::Inspect() {
    for (const DynamicUnit* unit : UnitManager::Instance()->allUnits) {
        if (!unit || !unit->IsValidAttack()) continue;
        // In every frame: a bot that casts as soon as it is up again is free for only one.
        InspectFreedom(*unit);
        if (playedFrames % framesPerInspection != 0) continue;
        for (const StatType stat : engine::EnumValues<StatType>()) {
            // isfinite is false for infinities and for NaN, so either one in a stat is reported.
            // None is skipped as it is no real stat.
            if (stat == StatType::None || std::isfinite(unit->GetStat(stat))) continue;
            Violate(fmt::format("the {} of {} is not finite", engine::EnumName(stat), Describe(*unit)));
        }
        InspectPlace(*unit);
    }
}

void Client::InspectPlace(const DynamicUnit& unit) {
    const engine::Vec3 position = unit.Position();
    // Returns at once, because a search for the nearest ground means nothing for such a position.
    if (!engine::IsFinite(position)) return Violate("the position of " + Describe(unit) + " is not finite");
    // A leap may pass over walls. It has to end, or the unit is found helpless.
    const bool isLeaping = !unit.object.Require<engine::NavMeshAgent>().IsEnabled();
    if (!isLeaping && !engine::NearestWalkablePoint(position, groundTolerance)) {
        Violate(Describe(unit) + " is off the walkable ground");
    }
}

void Client::InspectFreedom(const DynamicUnit& unit) {
    const double now = app->clock.Time();
    // A unit seen for the first time counts as free now, so it gets the full allowance. The
    // reference points into the map, so setting lastFree below updates the stored time.
    double& lastFree = lastFreeTime.try_emplace(unit.ViewID(), now).first->second;
    if (unit.CanMove() || unit.CanAttack()) lastFree = now;
    // One blow after another is acting too.
    if (unit.GetStateType() == StateType::Attack && !unit.readyToAttack) lastFree = now;
    // A unit last free at 31.0 is reported once the clock has passed 41.0. The report does not
    // reset lastFree, so Violate is called again in each inspected frame until the unit can act.
    if (now - lastFree > longestHelplessness) {
        Violate(fmt::format("{} cannot act, in state {} and animation {}", Describe(unit),
                            engine::EnumName(unit.GetStateType()), engine::EnumName(unit.GetAnimationType())));
    }
}
