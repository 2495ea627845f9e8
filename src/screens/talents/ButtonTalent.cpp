/*
 * Decides which talents can be learned and draws one talent's state. Show starts the pulse of a
 * learnable talent, while Active plays or removes the fills of a learned one, each fill starting
 * the next through its callback.
 */
#include "screens/talents/ButtonTalent.h"

#include "data/save/UnitRoamingData.h"
#include "ui/effects/EffectUIManager.h"
#include "ui/widgets/BaseButton.h"

namespace TalentTiers {

// Index 3 falls in tier 1, whose pair is 2 and 3: it needs stored level 9 and neither of the two
// learned. The clamp keeps the default index of -1 inside the table.
bool CanActiveTalent(UnitUserData& hero, int index) {
    const int tier = std::clamp(index, 0, talentCount - 1) / talentsPerTier;
    const int first = tier * talentsPerTier;
    return hero.Level() >= openingLevels[tier] && !hero.IsTalentUnlocked(first) && !hero.IsTalentUnlocked(first + 1);
}

// Level 6 in tier 1 gives (6 - 4) / (9 - 4) = 0.4.
float Progress(int tier, int level) {
    const int from = tier > 0 ? openingLevels[tier - 1] : 0;
    return engine::Clamp01(static_cast<float>(level - from) / static_cast<float>(openingLevels[tier] - from));
}

}  // namespace TalentTiers

void ButtonTalent::Active(bool isActive) {
    constexpr float unlearnedAlpha = 0.5f;
    // The handle holds the latest fill of the chain, so stopping it also keeps the later ones from
    // starting.
    fill.Stop();
    if (!isActive) {
        imageIcon->color.a = unlearnedAlpha;
        for (engine::Image* image : {imageBar1, imageBar2, imageBGIcon}) image->object.SetActive(false);
        return;
    }
    const auto fillBackdrop = [this] { Fill(*imageBGIcon, timeBGIcon, [this] { imageIcon->color.a = 1; }); };
    Fill(*imageBar1, timeBar1, [this, fillBackdrop] { Fill(*imageBar2, timeBar2, fillBackdrop); });
}

void ButtonTalent::Show(UnitUserData& hero) {
    const bool canLearn = TalentTiers::CanActiveTalent(hero, index);
    imageVfx->object.SetActive(canLearn);
    imageVfxBG->object.SetActive(canLearn);
    if (!canLearn) {
        if (auto* feedback = object.Get<BaseButton>()) feedback->activeEffect = false;
    } else if (!pulse.IsRunning()) {
        // Reached only when no pulse runs, so a refresh does not set one back to its start.
        pulse = StartRoutine(EffectUIManager::Instance().IEScaleBlurIncrease(imageVfx, timeVfxRun, 1, scaleMaxVfx,
                                                                             blurMinVfx, blurMaxVfx, true));
    }
}

void ButtonTalent::Fill(engine::Image& image, float seconds, engine::Action then) {
    fill = StartRoutine(EffectUIManager::Instance().IEFillAmount(image, seconds, std::move(then)));
}
