#pragma once

#include "core/Singleton.h"

class ISkillActive;
class UniversalButton;

// Draws the skill buttons of the HUD: their locked and unlocked looks, and the items that come and go in their slots.
class SkillManagerUI final : public SceneSingleton<SkillManagerUI> {
public:
    // Follows the local hero's use of items from now on.
    void InitCallBack();
    // Gives the three skill buttons the locked look.
    void InitSkillUISkillActive();
    // The attack buttons and the item slots.
    void UnlockSkill();
    void UnlockSkill(UniversalButton& button);
    void LockAllSkill();
    // Shows a skill or an item arriving on a button.
    void GetItem(UniversalButton& button, ISkillActive& skill);
    // Shows how many potions the local hero holds, and returns that.
    int UpdateUITextRestoreHP();
};
