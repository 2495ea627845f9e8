#pragma once

#include <optional>
#include <vector>

#include "combat/aiming/UniversalButton.h"
#include "core/Singleton.h"

namespace engine {
class Button;
}

class DynamicUnit;

// Binds the touch buttons to the local hero's skills and held items. A held button shows its skill on the ground with
// the indicator of SkillDirection; a tap casts at the nearest enemy, and a drag aims by hand.
class SkillManager final : public SceneSingleton<SkillManager> {
public:
    // The slots before these hold the hero's three skills, and those after them the other items.
    static constexpr int archerAttackSlot = 3;
    static constexpr int potionSlot = 4;
    static constexpr int noSkill = -1;  // the id on an empty slot's SkillButton

    // By slot, each beside a SkillButton. The archer's attack is shown and hidden by its parent object.
    std::vector<engine::Ref<UniversalButton>> skill;
    engine::Ref<engine::Button> btnAttack;  // for all other heroes; the image of its second child is the icon
    float currentSkillRange = 0;            // of the present aim
    engine::Vec3 direction;

    // Binds the buttons as soon as there is a local hero.
    void Init();
    DynamicUnit* Player() const;
    void SetPlayer(DynamicUnit* hero);
    bool IsDragButtonSkill() const { return isCastingSkill; }
    void SetIsDragButtonSkill(bool value);

    // Gives an item that the hero has picked up a slot, if one is free.
    void SetButtonItemID(ISkillActive& item);
    // Does nothing to a button that is taken.
    void SetBtnSkillID(UniversalButton& button, ISkillActive& newSkill);
    // Frees an item's slot; the potions' only once the last is drunk.
    void ResetBtnSkillID(UniversalButton& button);

    void HandleAttack();
    engine::Vec3 GetSkillPos(engine::Vec3 dirXZ) const;
    // For testers: plays the scene again as another hero.
    void OnClickTestHero(int type);

private:
    // What it remembers of each button.
    struct Slot {
        float timeStartDrag = 0;                // the frame times of its drag events since the press
        std::optional<engine::Vec2> aimerSize;  // as the scene laid it out
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override { UpdateSkillRange(); }

    engine::Routine IEInit();
    void TestSetButtonSkillId();
    void InitAllButtonSKill();
    void FitAimer(UniversalButton& button, const ISkillActive& newSkill);
    ISkillActive* SkillOfSlot(int i) const;

    void OnSkillButtonPressed(int i);
    void OnSkillButtonDragged(int i);
    void OnActivateSkill(int i);
    void OnPointerUp(int i);
    void UpdateSkillDirection(int i);
    void UpdateSkillRange();
    void EndAim();
    // These two turn the hero and give the cast point.
    engine::Vec3 AimAtNearestEnemy(const ISkillActive& cast);
    engine::Vec3 AimByHand(const ISkillActive& cast, const UniversalButton& button);
    engine::Vec3 AimOrAhead(engine::Vec3 way) const;

    engine::Ref<DynamicUnit> unit;
    engine::Ref<ISkillActive> currentSkillActive;  // being aimed
    int currentBtnSkillID = 0;
    bool isCastingSkill = false;
    std::vector<Slot> slots;
};
