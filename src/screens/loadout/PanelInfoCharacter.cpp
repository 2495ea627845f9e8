#include "screens/loadout/PanelInfoCharacter.h"

#include "core/Constants.h"
#include "data/CalculateUnitData.h"
#include "screens/showcase/HeroManager.h"
#include "services/GameLocalize.h"

namespace {

struct Figures {
    float damage;
    float health;
    float speed;
};

// The enum value serves as the index, so GetStats has to list its items in the order of StatType;
// the lookup is unchecked.
Figures FiguresAt(const UnitUserData& hero, int level) {
    const std::vector<StatItem> stats = hero.GetCalculateUnitData().GetStats(level);
    const auto value = [&](StatType type) { return stats[static_cast<std::size_t>(type)].value; };
    return {value(StatType::Damage), value(StatType::Health), value(StatType::AttackSpeed)};
}

std::string Gain(float amount) { return "+" + engine::FloatText(amount); }

}  // namespace

void PanelInfoCharacter::OnCreate() {
    textDMGLanguage->text = GameLocalize::GetText("ui/table_info_charactor_damage");
    textHeathLanguage->text = GameLocalize::GetText("ui/table_info_charactor_health");
    textSpeedLanguage->text = GameLocalize::GetText("ui/table_info_charactor_speed");
}

void PanelInfoCharacter::Show(UnitUserData& hero) {
    const int level = hero.Level();
    const Figures now = FiguresAt(hero, level);
    imageIcon->sprite = HeroIcon(hero.unitType);
    textNameHero->text = NameConstants::GetUnit(hero.unitType);
    textLevel->text = std::to_string(level + 1);
    textDMG->text = engine::FloatText(now.damage);
    textHeath->text = engine::FloatText(now.health);
    textSpeed->text = engine::FloatText(now.speed);

    // Cleared before the early return below, or a preview from an earlier call would stay on
    // screen.
    for (const TextRef& preview : {textLevelFake, textDMGFake, textHeathFake, textSpeedFake}) preview->text.clear();
    const int previewLevel = HeroManager::Instance()->unitUserDataFake.Level();
    if (previewLevel <= level) return;
    const Figures then = FiguresAt(hero, previewLevel);
    // Level 4 with a preview level of 6 shows "+2".
    textLevelFake->text = "+" + std::to_string(previewLevel - level);
    textDMGFake->text = Gain(then.damage - now.damage);
    textHeathFake->text = Gain(then.health - now.health);
    // A speed that doesn't rise leaves its preview blank instead of showing "+0".
    if (then.speed > now.speed) textSpeedFake->text = Gain(then.speed - now.speed);
}
