#include "services/GameLocalize.h"

#include <fmt/format.h>

#include "core/BaseItem.h"
#include "engine/localization/Localization.h"
#include "support/TestApp.h"

namespace {

using namespace GameLocalize;

TEST(GameLocalizeTest, LooksUpTermsInTheCurrentLanguage) {
    TestApp app;
    EXPECT_EQ(GetTextTab("start_battle", "ui"), "BATTLE");
    EXPECT_EQ(GetText("ui/no_such_term"), "");
    const std::vector<BaseItem> items{{0, 1, ItemType::Gem}, {3, 1, ItemType::Equipment}};
    EXPECT_EQ(GetItemName(items), "Gems\nSpinach\n");
    engine::Localization::Get().SetLanguage("vi");
    EXPECT_EQ(GetTextFormat("ui/estimated_time", {"30"}), "Thời gian dự kiến: 30 giây");
}

TEST(GameLocalizeTest, TheSystemsLanguageCountsOnlyUntilThePlayerChoosesOne) {
    TestApp app;
    engine::Localization& localization = engine::Localization::Get();
    localization.FollowLocale("fr_FR.UTF-8");
    EXPECT_EQ(localization.CurrentLanguage().code, "en");
    localization.FollowLocale("vi_VN.UTF-8");
    EXPECT_EQ(localization.CurrentLanguage().code, "vi");
    localization.ChooseLanguage("en");
    localization.FollowLocale("vi_VN.UTF-8");
    EXPECT_EQ(localization.CurrentLanguage().code, "en");
}

TEST(GameLocalizeTest, APatternThatDoesNotFitComesBackAsItIs) {
    TestApp app;
    EXPECT_EQ(StringFormat("{1}{0} {{{1}}}", {"a", "{0}"}), "{0}a {{0}}");
    for (const char* pattern : {"{2}", "{}", "{0", "0}", "{-1}", "{0x}", "{99999999999999999999999}"}) {
        EXPECT_EQ(StringFormat(pattern, {"a", "b"}), pattern);
        EXPECT_EQ(app.TakeErrors(""), 1) << pattern;
    }
    EXPECT_EQ(GetTextTabFormat("estimated_time", "ui", {}), GetText("ui/estimated_time"));
    EXPECT_EQ(app.TakeErrors("[Localize] Text format error: ui/estimated_time"), 1);
    EXPECT_EQ(app.TakeErrors("{0}"), 1);
}

TEST(GameLocalizeTest, EveryNumberedFamilyOfTermsIsComplete) {
    TestApp app;
    const auto expectRange = [](const std::string& prefix, int first, int last) {
        for (int i = first; i <= last; ++i) EXPECT_NE(GetTextTab(prefix + std::to_string(i)), "") << prefix << i;
    };
    expectRange("daily_quest_", 1, 12);
    expectRange("equipment_item_name_", 0, 9);
    expectRange("equipment_item_description_", 0, 9);
    expectRange("passive_skill_decription_", 20, 31);
    expectRange("story_name_stage_", 0, 21);
    for (int hero = 0; hero < 6; ++hero) {
        expectRange(fmt::format("talent_name_{}_", hero), 0, 5);
        expectRange(fmt::format("talent_description_{}_", hero), 0, 5);
    }
}

}  // namespace
