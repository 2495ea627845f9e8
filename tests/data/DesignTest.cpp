// What the shipped tables and their texts must hold to be a game worth playing. These guard the designer's edits.

#include <set>

#include "core/ParseDataKeyConstants.h"
#include "core/PathConstants.h"
#include "core/Search.h"
#include "data/CalculateUnitData.h"
#include "data/DataUtility.h"
#include "data/tables/RewardTables.h"
#include "engine/runtime/Json.h"
#include "support/TestApp.h"

namespace {

using namespace ParseDataKeyConstants;

// Collects pointers to the heroes' data inside UnitTable, so the tests read the tables themselves
// and not copies.
class Design : public testing::Test {
protected:
    Design() {
        for (const UnitType type : DataUtility::EnumToList<UnitType>()) {
            if (IsHero(type)) heroes.push_back(&UnitTable::Get(type).unitData);
        }
    }

    // Gathers skills, talents, passives, boosts and equipment into one list of copies. A talent
    // shared by several heroes appears once for each of them.
    std::vector<SkillItemData> AllRows() const {
        std::vector<SkillItemData> rows;
        const auto append = [&rows](const auto& more) { rows.insert(rows.end(), more.begin(), more.end()); };
        for (const UnitData* hero : heroes) {
            append(hero->skillsData.skills);
            append(hero->talentsData.skills);
        }
        append(PassiveSkillTable::Get().skillsData.skills);
        append(BoostSkillData::Get().skillData.skills);
        append(EquipmentTable::Get().Equipments());
        return rows;
    }

    void ExpectIcon(const std::string& path) const { EXPECT_TRUE(app.resources.HasFile(path + ".svg")) << path; }

    // The text exists in both languages, with exactly that many placeholders.
    void ExpectText(const std::string& key, std::size_t placeholders = 0) {
        for (const char* language : {"en", "vi"}) {
            // The index operator adds an empty text for a missing key, which the next check then
            // reports.
            const std::string& text = Texts(language)["ui/" + key];
            EXPECT_FALSE(text.empty()) << language << " " << key;
            // Runs one past the count: with two placeholders, {0} and {1} must be there and {2}
            // must not.
            for (std::size_t i = 0; i <= placeholders; ++i) {
                EXPECT_EQ(text.find("{" + std::to_string(i) + "}") != std::string::npos, i < placeholders)
                    << language << " " << key;
            }
        }
    }

    // Declared before the containers, so it is ready when the constructor body reads the tables.
    TestApp app;
    std::vector<const UnitData*> heroes;

private:
    using Terms = std::map<std::string, std::string>;

    Terms& Texts(const std::string& language) {
        // Each language is loaded on first use and then kept. References into a std::map stay
        // valid when another language is added.
        Terms& terms = texts[language];
        if (!terms.empty()) return terms;
        for (const std::string& file : app.resources.ListFiles("texts/" + language)) {
            // If two files hold the same term, the one listed later wins.
            for (const auto& [term, text] : engine::Json::Load(file).Members()) terms[term] = text.As<std::string>();
        }
        return terms;
    }

    std::map<std::string, Terms> texts;
};

TEST_F(Design, EveryRowHasItsIconAndTextsThatFitItsValues) {
    for (const SkillItemData& row : AllRows()) {
        ExpectIcon(row.spriteSkill);
        ExpectText(row.nameKey);
        // The number of values a row supplies decides how many placeholders its description must
        // have.
        ExpectText(row.descriptionKey, row.GetDescriptionParams(0).size());
    }
    for (const UnitType type : DataUtility::EnumToList<UnitType>())
        ExpectIcon(UnitTable::Get(type).unitData.spriteAttack);
    for (const auto* packs : {&StoreTable::Get().gems, &StoreTable::Get().cashs}) {
        for (const EconomyData& pack : *packs) ExpectIcon(pack.spriteIcon);
    }
    for (const StoryNode& node : StoryTable::Get().storyNodes)
        ExpectText("story_name_stage_" + std::to_string(node.id));
}

TEST_F(Design, EverythingThatIsCastHasTheKeysOfACast) {
    // A copy, because the heroes' skills are appended to it and the table must stay as it is.
    std::vector<SkillItemData> casts = BoostSkillData::Get().skillData.skills;
    for (const UnitData* hero : heroes)
        casts.insert(casts.end(), hero->skillsData.skills.begin(), hero->skillsData.skills.end());
    for (const SkillItemData& row : casts) {
        for (const std::string_view key : {COOLDOWN, RANGE, MIN_RANGE, RANGE_AUTO_DETECT, MAX_LEVEL}) {
            EXPECT_TRUE(row.GetStat(key, 0)) << row.component << " " << key;
        }
        // A minimum above the range would leave no distance at which the skill could be cast.
        EXPECT_LE(row.GetValue(MIN_RANGE, 0), row.GetValue(RANGE, 0)) << row.component;
    }
}

TEST_F(Design, AnIdThatIsReplayedMeansOneThing) {
    for (const UnitData* hero : heroes) {
        // Starts empty for each hero: ids must be unique among the hero's own skills, the passives
        // and the boosts, but two heroes may use the same one.
        std::set<int> ids;
        for (const SkillData* data :
             {&hero->skillsData, &PassiveSkillTable::Get().skillsData, &BoostSkillData::Get().skillData}) {
            for (const SkillItemData& row : data->skills) EXPECT_TRUE(ids.insert(row.id).second) << row.component;
        }
    }
}

TEST_F(Design, EveryTalentIsOnSomeHeroAndOnNoneTwice) {
    std::set<std::string> all;
    for (const UnitData* hero : heroes) {
        std::set<std::string> own;
        for (const SkillItemData& row : hero->talentsData.skills) own.insert(row.component);
        // A set drops repeats, so six talents with one listed twice would count as five.
        EXPECT_EQ(own.size(), 6u);
        all.merge(own);
    }
    // Counts distinct names over all heroes, so a talent taken off its last hero lowers the
    // number.
    EXPECT_EQ(all.size(), 27u);
}

// Seconds that the attacker's basic attacks take to kill the victim, on average, at the same level.
float TimeToKill(const UnitData& attacker, const UnitData& victim, int level) {
    // Every hero must have each stat asked for here, since the result of GetStat is used directly.
    const auto stat = [level](const UnitData& unit, StatType type) {
        return unit.CalculateTotalStats(level).GetStat(type)->Value();
    };
    // Averages over critical hits: a rate of 0.2 and a damage factor of 1.5 give 1 + 0.2 * 0.5 =
    // 1.1.
    const float critFactor = 1 + stat(attacker, StatType::CritRate) * (stat(attacker, StatType::CritDamage) - 1);
    // Armor takes a flat amount off each blow, so the formula makes sense only while the average
    // damage is larger.
    const float blow = stat(attacker, StatType::Damage) * critFactor - stat(victim, StatType::Armor);
    return stat(victim, StatType::Health) / (blow * stat(attacker, StatType::AttackSpeed));
}

TEST_F(Design, AnEvenDuelTakesEightToFifteenSeconds) {
    // The loop below tests the lowest and the highest level, so a change of the maximum has to be
    // made there too.
    ASSERT_EQ(UnitUpgradeTable::Get().MaxLevel(), 14);
    for (const int level : {0, 14}) {
        for (const UnitData* one : heroes) {
            for (const UnitData* other : heroes) {
                // A duel ends with the first death, hence the shorter of the two times. The limits
                // of 8 and 15 seconds are 11.5 plus or minus 3.5.
                const float duel = std::min(TimeToKill(*one, *other, level), TimeToKill(*other, *one, level));
                EXPECT_NEAR(duel, 11.5f, 3.5f)
                    << engine::EnumName(one->unitType) << " " << engine::EnumName(other->unitType);
            }
        }
    }
}

TEST_F(Design, ANewPlayerGetsGoing) {
    const BattleRewardTable& results = BattleRewardTable::Get();
    // The item's id doubles as the HeroExpType value.
    const HeroExpUserData drink{results.itemPerKill, static_cast<HeroExpType>(results.itemPerKill.id)};
    // The item from a single kill must hold enough experience for level 1, and the cash of the
    // last result entry must cover its cost.
    EXPECT_GE(drink.GetAllExp(), UnitUpgradeTable::Get().GetExp(1));
    EXPECT_GE(results.items.back().NumberCash, drink.GetAllCoinCost());

    const std::vector<DailyQuestData>& firstDay = DailyQuestTable::Get().days[0].Quests;
    EXPECT_TRUE(std::ranges::any_of(firstDay,
                                    [](const DailyQuestData& quest) { return quest.reward.type == ItemType::Ticket; }));

    const std::vector<NodeRankData>& nodes = RankProcessTable::Get().nodeRanks;
    // Ranks are 50 points apart, and the first result entry pays 40 to 60 cups, so it is worth
    // about one rank.
    for (int i = 0; i < std::ssize(nodes); ++i) EXPECT_EQ(nodes[i].Score, 50 * i);
    EXPECT_NEAR(results.items.front().NumberCup, 50, 10);
}

TEST_F(Design, EveryRewardCanBeEarned) {
    const std::vector<BoxStore>& boxes = StoreTable::Get().boxStores;
    // The first box must be able to give every hero, and the second every piece of equipment.
    for (int hero = 0; hero < HeroCount; ++hero)
        EXPECT_TRUE(Contains(boxes[0].listRandomItems.GetListItem(), BaseItem{hero, 1, ItemType::Hero}));
    for (const int piece : DataUtility::EnumToListInt<EquipmentType>()) {
        EXPECT_TRUE(Contains(boxes[1].listRandomItems.GetListItem(), BaseItem{piece, 1, ItemType::Equipment}));
    }
    for (const StoryNode& node : StoryTable::Get().storyNodes) {
        // A story node has reward items exactly when it has a level to play, so both must be empty
        // or neither.
        EXPECT_EQ(node.reward.levelRewardItems.items.empty(), PathConstants::BattleRoyal(node.id).empty()) << node.name;
    }
    for (const DailyQuestDayData& day : DailyQuestTable::Get().days) {
        for (const DailyQuestData& quest : day.Quests) {
            // Nothing posts a kill in the grass, and talents run out.
            EXPECT_NE(quest.tagetType, TagetType::DEFEAT_CHARACTOR_INSIDE_BUSH);
            EXPECT_NE(quest.tagetType, TagetType::UPGRATE_TALENT);
            ExpectIcon(quest.icon);
            ExpectText(quest.title, 1);
        }
    }
}

}  // namespace
