#pragma once

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

class DynamicUnit;
class ISkillActive;
class ISkillBoost;
class UniversalButton;

// Draws the skill buttons of the HUD: their locked and unlocked looks, and the items that come and go in their slots.
class SkillManagerUI final : public SceneSingleton<SkillManagerUI> {
public:
    std::vector<engine::Ref<UniversalButton>> skillActive;
    engine::Ref<UniversalButton> skillHealth;
    std::vector<engine::Ref<UniversalButton>> skillBoostItem;
    engine::Ref<engine::Button> btnAttack;     // its first two children are its face and its icon
    engine::Ref<UniversalButton> skillAttack;  // the archer's
    engine::Sprite defaultSpriteBoostItem;
    engine::Sprite BackgroundBoostItemActive;
    engine::Sprite BackgroundBoostItemDeactive;
    engine::Ref<engine::Text> textSumHP;
    // By slot, from the potion's on: an overlay that repeats the slot's last look as it swells and fades. Its first
    // child is the icon.
    std::vector<engine::Ref<engine::Image>> imageItems;
    float timeSet = 0.5f;  // seconds and final scale of the overlay, for an item that arrives
    float zoomSet = 3;
    float timeReset = 0.25f;  // and for one that is used
    float zoomReset = 1.5f;
    float timeShowItem = 0.5f;
    float timeUnlockSkill = 0.5f;

    // Follows the local hero's use of items from now on.
    void InitCallBack();
    // Gives the three skill buttons the locked look.
    void InitSkillUISkillActive();
    // The attack buttons, the item slots, and the skills that the hero has earned.
    void UnlockSkill();
    void UnlockSkill(UniversalButton& button);
    void UnlockEarnedSkills();
    bool AreAllLocked() const { return !btnAttack->interactable; }
    // All but the potion.
    void LockAllSkill();
    // Shows a skill or an item arriving on a button.
    void GetItem(UniversalButton& button, ISkillActive& skill);
    // Shows how many potions the local hero holds, and returns that.
    int UpdateUITextRestoreHP();

private:
    void LockSkill(UniversalButton& button);
    void SetAttackUnlocked(bool isUnlocked);
    void HandleOnBoostSkill(DynamicUnit& unit, ISkillBoost& skill, engine::Vec3 position);
    UniversalButton* GetUniversalButtonUse(const ISkillActive& skill) const;
    void UseBoostItem(UniversalButton& button);
    // Plays the slot's overlay; before the slot's look changes.
    void EffectChangeItem(const UniversalButton& button, bool isUseSkill, engine::Action callback = {});

    // Each ends the image's earlier fade.
    void SetAlpha(engine::Image& image, float alpha);
    void Show(engine::Image& image, float time, float minAlpha, float maxAlpha);

    std::map<engine::Ref<engine::Image>, engine::RoutineHandle> fades;
};
