#pragma once

#include <array>

#include "screens/showcase/Showcase.h"

// The tier rule. A hero's six talents are three pairs; each pair opens at a level, and only one of it can be learned.
namespace TalentTiers {

inline constexpr int talentsPerTier = 2;
inline constexpr std::array openingLevels{4, 9, 14};  // stored levels
inline constexpr int talentCount = talentsPerTier * openingLevels.size();

bool CanActiveTalent(UnitUserData& hero, int index);
// How far a hero of that level has come from the tier before toward this one, from 0 to 1.
float Progress(int tier, int level);

}  // namespace TalentTiers

// One talent in a tree. It pulses while it can be learned, and its link and backdrop fill once it is.
class ButtonTalent final : public HeroView {
public:
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Image> imageBGIcon;
    engine::Ref<engine::Image> imageBar1;
    engine::Ref<engine::Image> imageBar2;
    engine::Ref<engine::Image> imageVfx;
    engine::Ref<engine::Image> imageVfxBG;
    float timeBar1 = 0.2f;
    float timeBar2 = 0.1f;
    float timeBGIcon = 0.2f;
    float timeVfxRun = 2;
    float scaleMaxVfx = 1.5f;
    float blurMinVfx = 0;
    float blurMaxVfx = 1;
    int index = -1;                        // the talent's id
    engine::Ref<engine::Object> goButton;  // what grows while it is selected

    void SetIcon(engine::Sprite sprite) { imageIcon->sprite = std::move(sprite); }
    void SetLocalScale(float scale) { goButton->transform.SetLocalScale(scale); }
    void RefreshVFX() { Refresh(); }
    // Plays the fills of a learned talent, or takes them away.
    void Active(bool isActive);

private:
    void Show(UnitUserData& hero) override;
    void Fill(engine::Image& image, float seconds, engine::Action then);

    engine::RoutineHandle fill;  // the three run one after another
    engine::RoutineHandle pulse;
};
