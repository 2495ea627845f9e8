// Brings the values of a file that parses back into the ranges that the game indexes and counts with.

#include <set>

#include "data/save/SaveFormat.h"
#include "data/tables/RewardTables.h"
#include "engine/runtime/Enum.h"
#include "engine/runtime/Math.h"

namespace {

constexpr std::int64_t EndOfYear9999 = 253'402'300'799;

template <class Kind>
bool IsKnown(Kind kind) {
    // None is an enumerator like the others, so it has to be ruled out separately.
    return kind != Kind::None && engine::EnumFromInt<Kind>(static_cast<int>(kind));
}

// Of two entries of one kind the game only ever finds the first.
void KeepFirstOfEachKnownKind(auto& list, auto kindOf) {
    std::set<int> seen;
    // Kinds A, B, A leave A, B: the second insert of A reports that it was already there. An
    // unknown kind never reaches the set. The set is captured by reference because the algorithm
    // may copy the predicate.
    std::erase_if(list, [&](const auto& entry) {
        const auto kind = std::invoke(kindOf, entry);
        return !IsKnown(kind) || !seen.insert(static_cast<int>(kind)).second;
    });
}

void RepairStacks(auto& stacks, auto kindOf, ItemType type) {
    KeepFirstOfEachKnownKind(stacks, kindOf);
    // The list that a stack is in decides its type, so the type is set and not compared.
    for (BaseItem& stack : stacks) stack.type = type;
}

void RepairHeroes(UnitRoamingData& part, std::deque<UnitUserData>& units) {
    KeepFirstOfEachKnownKind(units, &UnitUserData::unitType);
    for (UnitUserData& unit : units) unit.exp = std::max(unit.exp, 0);
    RepairStacks(part.itemsExp, &HeroExpUserData::heroExpType, ItemType::HeroExp);

    // None is a valid state, meaning that nothing has been chosen yet, and stays. Any other value
    // that is not a hero is replaced by the first unlocked hero.
    if (IsHero(part.indexUnitSelectBattle) || part.indexUnitSelectBattle == UnitType::None) return;
    // Only a player who owns no hero is sent back to the first-run screen, which gives one away.
    const auto owned =
        std::ranges::find_if(units, [](const UnitUserData& unit) { return unit.isUnlocked && IsHero(unit.unitType); });
    part.indexUnitSelectBattle = owned == units.end() ? UnitType::None : owned->unitType;
}

void RepairEquipment(EquipmentRoamingData& part) {
    KeepFirstOfEachKnownKind(part.items, &EquipmentUserData::equipmentType);
    for (EquipmentUserData& piece : part.items) {
        piece.exp = std::max(piece.exp, 0);
        // The entries are the unit types themselves, so each is its own kind.
        KeepFirstOfEachKnownKind(piece.unitEquiped, std::identity{});
        // Keeps the counter at or above the id of every piece that is left: a counter of 3 with
        // pieces 5 and 2 becomes 5.
        part.sequenceId = std::max(part.sequenceId, piece.id);
    }
    RepairStacks(part.itemExps, &EquipmentExpUserData::quipmentExpType, ItemType::EquipmentExp);
}

void RepairStory(StoryRoamingData& part) {
    const StoryTable& table = StoryTable::Get();
    std::erase_if(part.nodeUnlockeds, [&table](int id) { return !table.GetStoryNode(id); });
    // A player without a marker has -1. If the table has no such node, the default puts the same
    // -1 back.
    if (!table.GetStoryNode(part.indexStand)) part.indexStand = StoryRoamingData().indexStand;
}

void RepairSettings(SettingRoammingData& part) {
    part.musicValue = engine::Clamp01(part.musicValue);
    part.soundValue = engine::Clamp01(part.soundValue);
    // Enums compare by their numbers, so LOW must stay the lowest setting and HIGHT the highest.
    part.graphicQuantity = std::clamp(part.graphicQuantity, GraphicSetingType::LOW, GraphicSetingType::HIGHT);
}

void RepairQuests(DailyQuestRoamingData& part) {
    // Sends the saved value through the setter's own range check, so a saved 9 becomes 0.
    part.SetDayIndex(part.DayIndex());
    // A negative time becomes 0, which has long passed, so the next RefreshData begins a new day.
    part.nextTimeReset = std::clamp<std::int64_t>(part.nextTimeReset, 0, EndOfYear9999);
    for (DailyQuestDayUserData& day : part.days) {
        for (DailyQuestUserData& quest : day.datas) quest.count = std::max(quest.count, 0);
    }
}

// Missing claim flags need nothing here: the part adds them when they are asked for.
void RepairRank(RankProcessRoamingData& part) { part.SetScore(std::max(part.Score(), 0)); }

}  // namespace

void SaveFormat::Repair(BaseRoamingData& root) {
    // The list is passed separately because only SaveFormat is a friend of the part. Calling
    // Units() instead would fill an empty list with new records. A part that is absent stays
    // absent here.
    if (root.unitRoamingData) RepairHeroes(*root.unitRoamingData, root.unitRoamingData->units);
    if (root.equipmentRoamingData) RepairEquipment(*root.equipmentRoamingData);
    if (root.storyRoamingData) RepairStory(*root.storyRoamingData);
    if (root.settingRoamingData) RepairSettings(*root.settingRoamingData);
    if (root.dailyQuestRoamingData) RepairQuests(*root.dailyQuestRoamingData);
    if (root.rankProcessRoamingData) RepairRank(*root.rankProcessRoamingData);
}
