/*
 * Keeps the look and the locks of the attack, skill and item buttons in step. A button's object
 * carries both a UniversalButton, which holds the skill and its aiming, and a SkillButton, which
 * holds the lock and the cooldown image. Items enter through GetItem and leave through the hero's
 * boost event and UseBoostItem. The faces and icons change their alpha through SetAlpha and Show,
 * which share one table of running fades so that a new change ends the old one.
 */
#include "battle/hud/SkillManagerUI.h"

#include "battle/hud/SkillButton.h"
#include "combat/aiming/SkillManager.h"
#include "combat/skills/UnitSkillManager.h"
#include "core/EventDispatcher.h"
#include "ui/effects/EffectUIManager.h"
#include "ui/widgets/BaseButton.h"
#include "units/DynamicUnit.h"
#include "units/UnitManager.h"

using engine::Image;

namespace {

// About 0.31.
constexpr float lockedAlpha = 80.0f / 255;
constexpr float emptyAlpha = 0.5f;
constexpr float barrierAimMargin = 75;  // of its ring, round the button

SkillButton& SlotOf(const UniversalButton& button) { return button.object.Require<SkillButton>(); }

Image& ChildImage(const engine::Object& parent, int index) { return parent.Children().at(index)->Require<Image>(); }

// What dims and brightens with a button's lock.
std::array<Image*, 2> FaceOf(const UniversalButton& button) {
    return {&button.object.Require<Image>(), SlotOf(button).skillImage};
}

// The item buttons have the indices from potionSlot upwards, and EffectChangeItem counts its
// overlays from the same index.
bool IsItemSlot(const UniversalButton& button) { return button.btnIndex >= SkillManager::potionSlot; }

bool HoldsBarrier(const UniversalButton& button) {
    return button.skillActive && button.skillActive->GetBoostItemType() == BoostItemType::Barrier;
}

// A button without a BaseButton is left alone.
void SetPressEffect(const engine::Object& button, bool isOn) {
    if (auto* press = button.Get<BaseButton>()) press->activeEffect = isOn;
}

}  // namespace

void SkillManagerUI::InitCallBack() {
    if (DynamicUnit* hero = UnitManager::LocalHero()) hero->OnBoostSkill.Add(this, &SkillManagerUI::HandleOnBoostSkill);
}

void SkillManagerUI::InitSkillUISkillActive() {
    for (UniversalButton* button : skillActive) LockSkill(*button);
}

void SkillManagerUI::UnlockSkill() {
    SetAttackUnlocked(true);
    for (UniversalButton* button : skillBoostItem) {
        SkillButton& slot = SlotOf(*button);
        // Skips open slots, so that their fade does not play again.
        if (slot.IsUnlock()) continue;
        slot.SetIsUnlock(true);
        // An empty slot is only marked as open. GetItem reads that mark later to choose the icon's
        // alpha.
        if (slot.skillActive) UnlockSkill(*button);
    }
    UnlockEarnedSkills();
}

void SkillManagerUI::UnlockEarnedSkills() {
    for (UniversalButton* button : skillActive) {
        SkillButton& slot = SlotOf(*button);
        // A slot opens once it holds a skill that is itself unlocked. The others stay locked until
        // a later call, so this can be repeated as skills are earned.
        if (slot.IsUnlock() || !slot.skillActive || !slot.skillActive->isUnlocked) continue;
        slot.SetIsUnlock(true);
        UnlockSkill(*button);
    }
}

void SkillManagerUI::UnlockSkill(UniversalButton& button) {
    // Skills can be aimed, items cannot, except for a barrier.
    button.isAimable = !IsItemSlot(button) || HoldsBarrier(button);
    button.Init();
    // SetIsUnlock has just switched this effect on. Callers therefore set the lock first, as the
    // opposite order would leave it on.
    SetPressEffect(button.object, false);
    for (Image* image : FaceOf(button)) Show(*image, timeUnlockSkill, lockedAlpha, 1);
}

void SkillManagerUI::LockAllSkill() {
    for (UniversalButton* button : skillActive) LockSkill(*button);
    for (UniversalButton* button : skillBoostItem) LockSkill(*button);
    SetAttackUnlocked(false);
}

void SkillManagerUI::LockSkill(UniversalButton& button) {
    button.isAimable = false;
    SlotOf(button).SetIsUnlock(false);
    // Also ends an unlock fade that is still running, which would otherwise brighten the button
    // again.
    for (Image* image : FaceOf(button)) SetAlpha(*image, lockedAlpha);
}

void SkillManagerUI::SetAttackUnlocked(bool isUnlocked) {
    btnAttack->interactable = isUnlocked;
    SetPressEffect(btnAttack->object, isUnlocked);
    SetPressEffect(skillAttack->object, isUnlocked);
    // The attack has two buttons, and the four images of both change together.
    const auto [archerFace, archerIcon] = FaceOf(*skillAttack);
    for (Image* image :
         {&ChildImage(btnAttack->object, 0), &ChildImage(btnAttack->object, 1), archerFace, archerIcon}) {
        if (isUnlocked) {
            Show(*image, timeUnlockSkill, lockedAlpha, 1);
        } else {
            SetAlpha(*image, lockedAlpha);
        }
    }
}

void SkillManagerUI::GetItem(UniversalButton& button, ISkillActive& skill) {
    SkillButton& slot = SlotOf(button);
    const auto [face, icon] = FaceOf(button);
    if (IsItemSlot(button)) {
        // Must run before the icon changes below, because the overlay copies the sprite that the
        // icon has now.
        EffectChangeItem(button, false);
        face->sprite = BackgroundBoostItemActive;
    }
    button.skillActive = skill;
    button.isAimable = HoldsBarrier(button);
    // The margin counts on both sides, so a face 150 wide gets a ring of 300.
    if (button.isAimable) button.aimer->SetSize(face->GetRect().Size() + 2 * barrierAimMargin);
    button.Init();
    icon->sprite = skill.sprite;
    // Clears what the slot's previous item may have left of its cooldown.
    slot.coolDownSkill->fillAmount = 0;
    // An item can arrive while the slot is locked. Its icon then stays dim until UnlockSkill fades
    // it in.
    SetAlpha(*icon, slot.IsUnlock() ? 1 : lockedAlpha);
    SetAlpha(*face, 1);
}

void SkillManagerUI::HandleOnBoostSkill(DynamicUnit&, ISkillBoost& skill, engine::Vec3) {
    if (skill.IsHealthPotion()) {
        // Potions share one button with a count, so it is emptied only when the recount gives 0.
        if (UpdateUITextRestoreHP() == 0) UseBoostItem(*skillHealth);
        EventDispatcherExtension::PostEvent(this, EventID::UseHealthKits);
        return;
    }
    // Null when neither item slot holds this skill, and then no button changes.
    if (UniversalButton* button = GetUniversalButtonUse(skill)) UseBoostItem(*button);
    if (skill.GetBoostItemType() == BoostItemType::Shield) {
        EventDispatcherExtension::PostEvent(this, EventID::UseArmorKits);
    }
}

// Both slots may hold the same kind of item, which is then the same object.
UniversalButton* SkillManagerUI::GetUniversalButtonUse(const ISkillActive& skill) const {
    UniversalButton* found = nullptr;
    for (UniversalButton* button : skillBoostItem) {
        // The first match stands unless a later one has the index in indexUI. If both slots match
        // and indexUI names the second, the second wins; if it names neither, the first does.
        if (button->skillActive == &skill && (!found || button->btnIndex == skill.indexUI)) found = button;
    }
    return found;
}

void SkillManagerUI::UseBoostItem(UniversalButton& button) {
    // Started while the icon still shows the used item, since the overlay takes its sprite from
    // there. The callback runs when the overlay has faded, and brings the empty slot into view.
    EffectChangeItem(button, true, [this, emptied = engine::Ref<UniversalButton>(button)] {
        if (emptied->skillActive) return;  // another item has come meanwhile
        for (Image* image : FaceOf(*emptied)) Show(*image, timeShowItem, 0, emptyAlpha);
    });
    // Also when the hero used it by itself, on auto-play.
    if (SkillManager* input = SkillManager::Instance()) input->ResetBtnSkillID(button);
    button.skillActive = nullptr;
    const auto [face, icon] = FaceOf(button);
    face->sprite = BackgroundBoostItemDeactive;
    icon->sprite = defaultSpriteBoostItem;
    // Face and icon stay invisible beneath the overlay until the callback fades them in.
    SetAlpha(*face, 0);
    SetAlpha(*icon, 0);
}

int SkillManagerUI::UpdateUITextRestoreHP() {
    const DynamicUnit* hero = UnitManager::LocalHero();
    // Without a local hero the count is 0, and the text is dimmed as for an empty stock.
    const int count = hero ? hero->unitSkill->HealthSkillCount() : 0;
    textSumHP->text = std::to_string(count) + "/" + std::to_string(UnitSkillManager::mostHeld);
    textSumHP->color.a = count > 0 ? 1 : emptyAlpha;
    return count;
}

void SkillManagerUI::EffectChangeItem(const UniversalButton& button, bool isUseSkill, engine::Action callback) {
    // An inactive HUD gets neither the overlay nor the callback.
    if (!object.IsActiveInHierarchy()) return;
    // The button at potionSlot uses overlay 0, the next one overlay 1.
    const engine::Ref<Image> overlay = imageItems.at(button.btnIndex - SkillManager::potionSlot);
    overlay->sprite = isUseSkill ? BackgroundBoostItemActive : BackgroundBoostItemDeactive;
    ChildImage(overlay->object, 0).sprite = SlotOf(button).skillImage->sprite;

    // The overlay scales from 1 towards the zoom as it fades. Halfway to a zoom of 2 its scale is
    // 1.5, its alpha 0.5 and that of the icon on it 0.25.
    const auto swell = [overlay, zoom = isUseSkill ? zoomReset : zoomSet](float progress) {
        overlay->transform.SetLocalScale(engine::Mix(1, zoom, progress));
        overlay->color.a = 1 - progress;
        ChildImage(overlay->object, 0).color.a = emptyAlpha * (1 - progress);
    };
    const auto finish = [overlay, callback = std::move(callback)] {
        overlay->object.SetActive(false);
        if (callback) callback();
    };
    StartRoutine(IEProgress(overlay->object, isUseSkill ? timeReset : timeSet, swell, finish));
}

void SkillManagerUI::SetAlpha(Image& image, float alpha) {
    // A fade left running would overwrite the new alpha on its next step.
    fades[image].Stop();
    image.color.a = alpha;
}

void SkillManagerUI::Show(Image& image, float time, float minAlpha, float maxAlpha) {
    // Sets the final alpha first, so that an inactive HUD, which skips the fade, still ends with
    // the right value. The call also stops an earlier fade of this image before its handle is
    // replaced.
    SetAlpha(image, maxAlpha);
    if (!object.IsActiveInHierarchy()) return;
    fades[image] = StartRoutine(IEProgress({}, time, [=, faded = engine::Ref<Image>(image)](float progress) {
        faded->color.a = engine::Mix(minAlpha, maxAlpha, progress);
    }));
}
