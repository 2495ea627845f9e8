/*
 * Turns touches on the skill buttons into aims and casts of the local hero. IEInit waits for the
 * hero and fills the slots; SetButtonItemID adds items later. A press picks the skill and its
 * indicator, drags turn both hero and indicator, and a release first casts through OnActivateSkill
 * and then clears the aim through OnPointerUp. There is one aim at a time, so a second press takes
 * over from the first. A button's btnIndex must be its position in skill, because the handlers use
 * the number they receive as an index into skill and slots.
 */
#include "combat/aiming/SkillManager.h"

#include "battle/hud/SkillButton.h"
#include "battle/hud/SkillManagerUI.h"
#include "combat/aiming/SkillDirection.h"
#include "combat/skills/UnitSkillManager.h"
#include "data/save/BaseRoamingData.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/runtime/Clock.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

using engine::Vec3;

namespace {

constexpr float longestTap = 0.01f;  // seconds of dragging
constexpr float skillPosDistance = 3;

SkillButton& SlotOf(const UniversalButton& button) { return button.object.Require<SkillButton>(); }

// From the skill's least range at the ring's centre to its full range at the rim.
float AimedRange(const ISkillActive& skill, const UniversalButton& button) {
    // A skill with a fixed distance ignores the ring. Otherwise a least range of 2 and a full
    // range of 8 give 5 when the direction is half as long as the ring's radius.
    if (skill.MinRange() >= skill.Range()) return skill.Range();
    return engine::Lerp(skill.MinRange(), skill.Range(), glm::length(button.direction));
}

}  // namespace

void SkillManager::OnEnable() {
    // Must come before any button can raise an event or be fitted with a skill, since both index
    // slots without growing it.
    slots.resize(skill.size());
    btnAttack->onClick.Add(this, &SkillManager::HandleAttack);
    for (UniversalButton* button : skill) {
        button->SetActiveState(true);
        button->onPointerDown.Add(this, &SkillManager::OnSkillButtonPressed);
        button->onDrag.Add(this, &SkillManager::OnSkillButtonDragged);
        button->onActivateSkill.Add(this, &SkillManager::OnActivateSkill);
        button->onPointerUp.Add(this, &SkillManager::OnPointerUp);
    }
}

void SkillManager::OnDisable() {
    // The indicator may already be gone with the scene.
    if (currentSkillActive) EndAim();
    if (btnAttack) btnAttack->onClick.RemoveAll(this);
    for (UniversalButton* button : skill) {
        if (!button) continue;
        for (auto* event : {&button->onPointerDown, &button->onDrag, &button->onActivateSkill, &button->onPointerUp}) {
            event->RemoveAll(this);
        }
    }
}

void SkillManager::Init() { StartRoutine(IEInit()); }

engine::Routine SkillManager::IEInit() {
    while (!UnitManager::LocalHero()) co_await engine::NextFrame();
    // Comes first, because TestSetButtonSkillId uses the unit without testing it.
    SetPlayer(UnitManager::LocalHero());
    TestSetButtonSkillId();
    SkillManagerUI* hud = SkillManagerUI::Instance();
    if (hud) hud->InitSkillUISkillActive();
    InitAllButtonSKill();
    if (hud) hud->UnlockSkill();
}

DynamicUnit* SkillManager::Player() const { return unit; }

void SkillManager::SetPlayer(DynamicUnit* hero) {
    // SetIsDragButtonSkill reaches only the present unit, so a replaced hero would otherwise keep
    // its casting flag.
    if (unit && unit.Get() != hero) unit->isCastingSkill = false;
    unit = hero;
}

void SkillManager::SetIsDragButtonSkill(bool value) {
    isCastingSkill = value;
    if (unit) unit->isCastingSkill = value;
}

void SkillManager::TestSetButtonSkillId() {
    // Covers the three skills and the archer's attack. A slot for which the hero has no skill
    // stays empty.
    for (int i = 0; i <= archerAttackSlot; ++i) {
        if (ISkillActive* carried = unit->GetSkillActive(i)) SetBtnSkillID(*skill.at(i), *carried);
    }

    const bool isArcher = unit->unitType == UnitType::Sagittarius;
    UniversalButton& aimedAttack = *skill.at(archerAttackSlot);
    aimedAttack.object.Parent()->SetActive(isArcher);
    btnAttack->object.SetActive(!isArcher);
    if (isArcher) {
        // No level-up will come to make it so, as one does for the skills.
        aimedAttack.isAimable = true;
        SlotOf(aimedAttack).skillImage->sprite = unit->GetSpriteAttack();
    } else {
        auto& icon = btnAttack->object.Children().at(1)->Require<engine::Image>();
        icon.sprite = unit->GetSpriteAttack();
        icon.SetNativeSize();
    }
}

void SkillManager::InitAllButtonSKill() {
    for (UniversalButton* button : skill) {
        button->Init();
        SlotOf(*button).Init();
    }
}

void SkillManager::SetBtnSkillID(UniversalButton& button, ISkillActive& newSkill) {
    SkillButton& slot = SlotOf(button);
    // The id alone tells whether a slot is taken; skillActive is also written on each press.
    if (slot.id != noSkill) return;
    slot.id = newSkill.id;
    slot.skillActive = newSkill;
    FitAimer(button, newSkill);
    if (SkillManagerUI* hud = SkillManagerUI::Instance()) hud->GetItem(button, newSkill);
}

// A skill whose distance can be chosen gets a ring twice as wide, however many the slot has held before.
void SkillManager::FitAimer(UniversalButton& button, const ISkillActive& newSkill) {
    if (!button.aimer) return;
    std::optional<engine::Vec2>& plainSize = slots.at(button.btnIndex).aimerSize;
    // Recorded once, before the first doubling. A ring of 100 thus goes to 200 and back to 100 as
    // skills change, and never to 400.
    if (!plainSize) plainSize = button.aimer->Size();
    button.aimer->SetSize(*plainSize * (newSkill.Range() == newSkill.MinRange() ? 1.0f : 2.0f));
    // The button caches the ring's radius for aiming, so a new size has no effect on the direction
    // until the bounds are measured again.
    button.UpdateBound();
}

void SkillManager::ResetBtnSkillID(UniversalButton& button) {
    if (SkillManagerUI* hud = SkillManagerUI::Instance()) hud->UpdateUITextRestoreHP();
    // While the hero can still drink, the slot keeps its potion and only the HUD's text has been
    // refreshed.
    if (button.btnIndex == potionSlot && unit->unitSkill->CanPlayHealthSkill()) return;
    SkillButton& slot = SlotOf(button);
    slot.id = noSkill;
    slot.coolDownSkill->fillAmount = 1;
    slot.skillActive = nullptr;
}

void SkillManager::SetButtonItemID(ISkillActive& item) {
    if (item.IsHealthPotion()) {
        UniversalButton& button = *skill.at(potionSlot);
        // The first potion takes the slot. Later ones share it, and only the HUD is told of them.
        if (SlotOf(button).id == noSkill) return SetBtnSkillID(button, item);
        if (SkillManagerUI* hud = SkillManagerUI::Instance()) hud->GetItem(button, item);
        return;
    }
    // Other items take the first free slot after the potions'. When all are taken, the item gets
    // no button.
    for (std::size_t i = potionSlot + 1; i < skill.size(); ++i) {
        if (SlotOf(*skill[i]).id == noSkill) return SetBtnSkillID(*skill[i], item);
    }
}

ISkillActive* SkillManager::SkillOfSlot(int i) const {
    if (!unit) return nullptr;
    // The hero is asked afresh for its own slots, while item slots return what SetBtnSkillID
    // stored. The result is null without a hero or with an empty slot.
    return i <= archerAttackSlot ? unit->GetSkillActive(i) : SlotOf(*skill.at(i)).skillActive.Get();
}

void SkillManager::HandleAttack() {
    if (!unit || !unit->CanAttack() || !unit->readyToAttack) return;
    unit->StopMoveNormal();
    // With no enemy in range the hero still attacks, in the direction it already faces.
    if (DynamicUnit* enemy = unit->FindNearestEnemy(unit->DetectRange())) {
        unit->target = enemy;
        unit->SetLookDirection(enemy->Position() - unit->Position());
    }
    unit->DoAttack();
}

// Every button shows its skill's indicator while held, aimed straight ahead until the finger moves.
void SkillManager::OnSkillButtonPressed(int i) {
    if (!unit) return;
    UniversalButton& button = *skill[i];
    // Stored in the button itself, because UpdateSkillDirection and AimedRange read the aim from
    // there. The first drag that counts overwrites it.
    button.direction = {unit->Direction().x, unit->Direction().z};
    currentBtnSkillID = i;
    slots[i].timeStartDrag = 0;
    ISkillActive* pressed = SkillOfSlot(i);
    if (i <= archerAttackSlot) SlotOf(button).skillActive = pressed;
    currentSkillActive = pressed;
    if (!pressed) return;
    // The indicator has to be chosen before the two updates below, which act on whichever one is
    // current.
    if (SkillDirection* indicator = SkillDirection::Instance()) indicator->ChangeAnimUI(pressed->skillAimData);
    UpdateSkillDirection(i);
    UpdateSkillRange();
}

void SkillManager::OnSkillButtonDragged(int i) {
    if (!SkillOfSlot(i)) return;
    slots[i].timeStartDrag += engine::DeltaTime();
    // Only a finger that has left the button's radius aims. Closer in, the indicator is hidden,
    // and UpdateSkillDirection shows it again once the finger moves out.
    if (skill[i]->isPointerUpOutOfBound) {
        SetIsDragButtonSkill(true);
        // A hero that can't cast now is not turned, but the indicator still follows the finger.
        if (unit->CanSkill()) unit->DoLookDirection(skill[i]->DirectionXZ());
        UpdateSkillDirection(i);
    } else if (SkillDirection* indicator = SkillDirection::Instance()) {
        indicator->DisableSkillDirection();
    }
}

void SkillManager::UpdateSkillDirection(int i) {
    direction = skill[i]->DirectionXZ() + engine::worldUp * unit->Position().y;
    if (SkillDirection* indicator = SkillDirection::Instance()) indicator->UpdateSkillDirectionUI(direction);
}

// Runs on the press and again late in every frame, so the indicator stays with a walking hero even
// while the finger rests and sends no drag events.
void SkillManager::UpdateSkillRange() {
    if (!unit || !currentSkillActive) return;
    currentSkillRange = AimedRange(*currentSkillActive, *skill[currentBtnSkillID]);
    SkillDirection* indicator = SkillDirection::Instance();
    if (!indicator) return;
    const SkillAimData& aim = currentSkillActive->skillAimData;
    indicator->UpdatePositionSkillDirection(unit->Position());
    indicator->UpdateSkillRange(aim.ShownScale(currentSkillRange), aim.width, aim.ShownRange(currentSkillRange),
                                aim.ShownRange(currentSkillActive->MinRange()), aim.angle);
}

void SkillManager::OnActivateSkill(int i) {
    ISkillActive* cast = SkillOfSlot(i);
    if (!cast) return;
    cast->indexUI = i;
    UniversalButton& button = *skill[i];
    // A flick may be over in one short frame.
    const bool isAimed = button.isPointerUpOutOfBound;
    // Drag events adding up to 0.02 s and ending near the button cancel the cast. With none at all
    // the release is a tap, and the skill goes to the nearest enemy.
    const bool wasDraggedBack = !isAimed && slots[i].timeStartDrag > longestTap;
    if (wasDraggedBack || !unit->CanCast(*cast)) return;

    const Vec3 point = isAimed ? AimByHand(*cast, button) : AimAtNearestEnemy(*cast);
    // An item's slot is freed only if DoSkill reports success. The slots below potionSlot belong
    // to the hero and are never freed here.
    if (unit->DoSkill(cast, point, false) && i >= potionSlot) ResetBtnSkillID(button);
}

// The enemy gives only the direction, not the distance: one 3 away and a range of 8 put the point
// 8 away. Without an enemy the hero's own direction is used. A potion leaves the facing alone.
Vec3 SkillManager::AimAtNearestEnemy(const ISkillActive& cast) {
    unit->target = unit->FindNearestEnemy(unit->DetectRange());
    const Vec3 toTarget = unit->target ? engine::Flat(unit->target->Position() - unit->Position()) : Vec3{};
    const Vec3 aim = AimOrAhead(toTarget);
    if (!cast.IsHealthPotion()) unit->SetLookDirection(aim);
    return unit->Position() + aim * cast.Range();
}

Vec3 SkillManager::AimByHand(const ISkillActive& cast, const UniversalButton& button) {
    const Vec3 aim = AimOrAhead(button.DirectionXZ());
    unit->RemoveTarget();
    unit->SetLookDirection(aim);
    // Reads the direction left by the last drag, which the button's release does not clear.
    return unit->Position() + aim * AimedRange(cast, button);
}

Vec3 SkillManager::AimOrAhead(Vec3 way) const {
    const Vec3 aim = engine::Normalized(way);
    return aim == Vec3{} ? unit->Direction() : aim;
}

// Lifting any finger from any button ends the aim, also one that another button is taking.
void SkillManager::OnPointerUp(int) { EndAim(); }

void SkillManager::EndAim() {
    // Cleared first of all, which makes UpdateSkillRange return early until another press sets a
    // skill.
    currentSkillActive = nullptr;
    if (SkillDirection* indicator = SkillDirection::Instance()) indicator->ClearSkillEffect();
    SetIsDragButtonSkill(false);
}

Vec3 SkillManager::GetSkillPos(Vec3 dirXZ) const { return unit->Position() + dirXZ * skillPosDistance; }

void SkillManager::OnClickTestHero(int type) {
    // The choice has to be stored before the scene is loaded again.
    BaseRoamingData::Instance().GetUnitRoamingData().indexUnitSelectBattle = static_cast<UnitType>(type);
    engine::GetScene().Load(engine::GetScene().Name());
}
