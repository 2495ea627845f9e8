/*
 * Spawns the local hero and the master's bots, and settles what follows a death. Init waits for
 * the map, spawns the hero and then starts the battle's other singletons once they all exist.
 * SpawnAI fills the remaining places with bots whose levels are drawn around the hero's, so the
 * hero has to be there first. EnableAI later turns on their brains. The death of a unit owned here
 * ends in HandleOnDead, that of a copy in HandleOnCopyDead.
 */
#include <array>

#include "battle/BattleEventManager.h"
#include "battle/BattleManager.h"
#include "battle/hud/JoystickArea.h"
#include "battle/hud/PasssiveSkillUIManager.h"
#include "battle/hud/SkillManagerUI.h"
#include "battle/map/MapController.h"
#include "battle/network/NetworkManager.h"
#include "combat/aiming/SkillManager.h"
#include "core/EventDispatcher.h"
#include "core/GameSetup.h"
#include "data/DataUtility.h"
#include "data/save/BaseRoamingData.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/rooms/client/RoomClient.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"
#include "units/ai/AIBattleRoyale.h"

using engine::GetRoomClient;

namespace {

constexpr int highestBotLevel = 14;
constexpr float secondsUntilMasterLeaves = 0.05f;
constexpr std::array NameUS{
    "Acacia",    "Adelaide",   "Agatha",    "Agnes",        "Adela",    "Alethea",       "Alida",    "Aliyah",
    "Alma",      "Almira",     "Alula",     "Alva",         "Amanda",   "Amelinda",      "Amity",    "Angela",
    "Annabella", "Anthea",     "Aretha",    "AdArianneela", "Aurelia",  "Azura",         "Blanche",  "Brenna",
    "Bridget",   "Calantha",   "Cosima",    "Donna",        "Delwyn",   "Drusilla",      "Dulcie",   "Eirlys",
    "Elfleda",   "Elfreda",    "Erica",     "Esperanza",    "Eunice",   "AdeEuphemiala", "Fidelia",  "Fidelma",
    "Florence",  "AGerdadela", "Giselle",   "Gladys",       "Glenda",   "Godiva",        "Grainne",  "Halcyon",
    "Hypatia",   "Iolanthe",   "Iphigenia", "Isolde",       "Jena",     "Jezebel",       "Jocasta",  "Jocelyn",
    "Keelin",    "Kelsey",     "Ladonna",   "Latifah",      "Lysandra", "Maris",         "Meliora",  "Mirabel",
    "Neala",     "Oralie",     "Sigourney", "Sophronia",    "Stella",   "Thekla",        "Theodora", "Tryphena",
    "Ula",       "Vera",       "Verity",    "Xavia",        "Xenia",    "AdFergalela",   "Roderick", "AVeronicadela",
    "Vivian",    "Winifred"};

std::string TemplateOf(UnitType type) { return "Units/" + NameConstants::GetUnit(type); }

// What a former master's stream left the bot doing.
void StopStreamedAnimation(DynamicUnit& unit) {
    using namespace AnimationConstants;
    for (const engine::NameHash trigger : {Attack1Trigger, Attack2Trigger, Attack3Trigger}) unit.ResetTrigger(trigger);
    unit.SetBool(Run, false);
}

}  // namespace

const UnitUserData& UnitManager::ChosenHero() {
    UnitRoamingData& heroes = BaseRoamingData::Instance().GetUnitRoamingData();
    return heroes.GetUnit(IsHero(heroes.indexUnitSelectBattle) ? heroes.indexUnitSelectBattle : UnitType::Samnite);
}

std::string UnitManager::GetRandomNameAI() { return engine::Rng().Pick(NameUS); }

void UnitManager::Init(engine::Vec3 pos) {
    playerLiveCount = NetworkManager::Instance()->maxPlayers;
    StartRoutine(IEInit(pos));
}

engine::Routine UnitManager::IEInit(engine::Vec3 pos) {
    while (!MapController::Instance()) co_await engine::NextFrame();
    spawnPosition = DataUtility::Shuffle(MapController::Instance()->unitPos);
    // FreeBotPoint takes the first free point in this order, so the shuffle is what makes the
    // bots' places random.
    aiSpawnPosition = DataUtility::Shuffle(MapController::Instance()->aiPos);
    SpawnPlayer(pos);
    StartRoutine(IEInitOtherInstance());
}

engine::Routine UnitManager::IEInitOtherInstance() {
    // The hero is waited for too: nothing below starts until SpawnPlayer has set the player.
    while (!SkillManager::Instance() || !JoystickArea::Instance() || !PasssiveSkillUIManager::Instance() ||
           !BattleManager::Instance() || !player || !SkillManagerUI::Instance()) {
        co_await engine::NextFrame();
    }
    SkillManager::Instance()->Init();
    JoystickArea::Instance()->Init();
    PasssiveSkillUIManager::Instance()->Init();
    BattleManager::Instance()->Init();
    SkillManagerUI::Instance()->InitCallBack();
    if (GameSetup* setup = GameSetup::Instance()) setup->isInBattle = true;
}

void UnitManager::SpawnPlayer(engine::Vec3 pos) {
    if (player) return;
    const UnitUserData& hero = ChosenHero();
    engine::Object* spawned =
        GetRoomClient().Instantiate(TemplateOf(hero.unitType), pos, {}, engine::Pack(PlayerType::Player));
    if (!spawned) return;

    CalculateUnitData data = hero.GetCalculateUnitData();
    // In battle the hero has mutation 1, whatever the saved record gives.
    data.mutation = 1;
    masterClientLevel = data.Level();
    player = spawned->Require<DynamicUnit>();
    // Replaces what AddUnit gives a newcomer: copies get teams -1, -2 and so on, while the first
    // unit of this client's own gets team 2. The death handler changes to the owner's as well.
    MakeOwn(*player);
    player->SetUpOwned(data, BaseRoamingData::Instance().GetSettingRoammingData().userName);
    spawned->Require<engine::Outline>().silhouette = playerSilhouette;
    BattleEventManager::InvokeOnUnitSpawn(*player);
}

void UnitManager::SpawnAI(int playerCount, int maxPlayer) {
    if (!GetRoomClient().IsMasterClient()) return;
    if (isSpawnTest) {
        // Starts after the living bots already listed, so with five presets and two bots only the
        // last three presets are spawned.
        for (std::size_t i = aiUnits.size(); i < unitDifficultDatas.size(); ++i) SpawnBot(unitDifficultDatas[i]);
    } else {
        // With 3 players and room for 10, places 3 to 9 get seven bots; a full room gets none.
        for (int place = playerCount; place < maxPlayer; ++place) SpawnBot(engine::Rng().Pick(unitDifficultDatas));
    }
}

void UnitManager::SpawnBot(const UnitDifficultData& preset) {
    // A room object stays when the client that made it leaves, which lets the next master take the
    // bots over.
    engine::Object* spawned = GetRoomClient().InstantiateRoomObject(TemplateOf(preset.unitType), FreeBotPoint(), {},
                                                                    engine::Pack(PlayerType::AI));
    if (!spawned) return;

    std::vector<EquipmentUserData> equipment = preset.equipmentUserDatas;
    // The preset states a level, but a piece carries experience, so that is worked out here, on a
    // copy that leaves the preset as it was.
    for (EquipmentUserData& piece : equipment) piece.exp = EquipmentUserData::CalculateExp(piece.levelEditor);
    // The clamp holds at both ends: a draw of 1 on top of 14 stays 14, and a draw of -1 from 0
    // stays 0.
    const int level = std::clamp(masterClientLevel + engine::Rng().Range(-1, 2), 0, highestBotLevel);
    auto& bot = spawned->Require<DynamicUnit>();
    MakeOwn(bot);
    bot.SetUpOwned({preset.unitType, level, preset.aiLevel, std::move(equipment), preset.unitTalentUserDatas},
                   GetRandomNameAI());
    BattleEventManager::InvokeOnUnitSpawn(bot);
    // Listed after the event, so a listener that reads aiUnits does not find this bot yet. From
    // here on the list keeps the next bot off its point.
    aiUnits.emplace_back(bot);
}

// An earlier master's bots stand on the points of another shuffle.
engine::Vec3 UnitManager::FreeBotPoint() const {
    for (const engine::Transform* point : aiSpawnPosition) {
        const auto standsThere = [&](const DynamicUnit* bot) {
            // Null entries are bots taken out of the room, and they block nothing. Dead ones have
            // left the list, so their points are free again.
            return bot && glm::distance(bot->Position(), point->Position()) < 1;
        };
        if (std::ranges::none_of(aiUnits, standsThere)) return point->Position();
    }
    // With every point taken, bots share the first. A map without any bot points makes this throw.
    return aiSpawnPosition.at(0)->Position();
}

void UnitManager::EnableAI(bool isChangeBehavior) {
    // Goes through the container and not aiUnits, so it also reaches bots that this client has not
    // listed as its own.
    for (engine::Object* child : aiContainer->Children()) {
        auto* bot = child->Get<DynamicUnit>();
        if (!bot) continue;
        auto& brain = child->Require<AIBattleRoyale>();
        brain.SetEnabled(true);
        if (!isChangeBehavior) continue;
        StopStreamedAnimation(*bot);
        brain.CheckChangeBehavior(AIBehaviourType::Attack, true);
    }
}

void UnitManager::HandleOnDead(const Hit& hit) {
    hit.victim->OnDead.Remove(this, &UnitManager::HandleOnDead);
    const auto isVictim = [&](const DynamicUnit* unit) { return unit == hit.victim; };
    // The list is chosen by the victim's type, and a bot's place in aiUnits is given up here, at
    // its death.
    std::erase_if(hit.victim->playerType == PlayerType::AI ? aiUnits : playerUnits, isVictim);
    PostDefeatCharacter(hit);
    // The rest is for the local hero's own death; for a bot the work ends here.
    if (!player || !isVictim(player)) return;

    if (GetRoomClient().IsMasterClient()) StartRoutine(WaitToDestroyMaster());
    HideAllUnit();
}

// The local hero's kills of units that this client did not spawn count too, for the quests.
void UnitManager::HandleOnCopyDead(const Hit& hit) {
    hit.victim->OnDead.Remove(this, &UnitManager::HandleOnCopyDead);
    PostDefeatCharacter(hit);
}

void UnitManager::PostDefeatCharacter(const Hit& hit) {
    // The test for a player comes first because a hit without an attacker would otherwise match a
    // missing hero, null against null.
    if (player && hit.attacker == player.Get()) EventDispatcherExtension::PostEvent(this, EventID::DefeatCharacter);
}

// Leaving hands the bots to a client that still plays.
engine::Routine UnitManager::WaitToDestroyMaster() {
    // Unscaled time, so that a slowed or stopped game does not hold up the handover.
    co_await engine::UnscaledSeconds(secondsUntilMasterLeaves);
    NetworkManager::Instance()->Disconnect();
}
