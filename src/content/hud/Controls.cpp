// What the HUD is played with: the stick bottom left, and bottom right the attack with the skills in an arc around it
// and the item slots beside them.

#include "battle/hud/JoystickArea.h"
#include "battle/hud/SkillButton.h"
#include "battle/hud/SkillManagerUI.h"
#include "combat/aiming/SkillManager.h"
#include "combat/skills/ISkillActive.h"
#include "content/hud/Hud.h"
#include "content/kit/Kit.h"
#include "engine/gui/KeyFingers.h"

namespace content {
namespace {

using namespace kit;
using engine::Key;
using engine::Object;
using engine::RoundedBox;
using engine::Vec2;

// One record feeds placement, key binding and key hint, so the three can't drift apart. A negative
// x goes left from the corner and a positive y goes up: the attack at {-220, 210} with side 250
// covers 95 to 345 units from the right edge and 85 to 335 from the bottom.
struct Spot {
    const char* name;
    Vec2 center;  // from the bottom right corner
    float side;
    Key key;
    const char* keyName;
};

// Used twice, for the plain attack button and for the archer's aimed one, so both lie on exactly
// the same place and share the key.
constexpr Spot attackSpot{"Attack", {-220, 210}, 250, Key::Space, "SPACE"};
// The order counts, for AddSlot numbers buttons in the order they are made. From an empty list
// these become 0, 1 and 2.
constexpr std::array skillSpots{
    Spot{"Skill1", {-490, 150}, 164, Key::Digit1, "1"},
    Spot{"Skill2", {-430, 385}, 164, Key::Digit2, "2"},
    Spot{"Skill3", {-200, 480}, 164, Key::Digit3, "3"},
};
// The potion must stay first: AddControls fetches it by SkillManager::potionSlot and takes the
// buttons numbered after it as boost slots.
constexpr std::array itemSpots{
    Spot{"Potion", {-994, 112}, 128, Key::Q, "Q"},
    Spot{"Item1", {-842, 112}, 128, Key::E, "E"},
    Spot{"Item2", {-690, 112}, 128, Key::R, "R"},
};

constexpr float emptyAlpha = 0.5f;

Place PlaceOf(const Spot& spot) { return Place::CenteredAt(anchor::bottomRight, spot.center, Vec2{spot.side}); }

RoundedBox Dish(float border) {
    return {.radius = RoundedBox::round,
            .fill = color::night.WithAlpha(0.35f),
            .border = border,
            .borderColor = color::white.WithAlpha(0.65f)};
}

// Keeps the dish's rim but makes its fill nearly opaque, as MakeItemSlot fades the whole face with
// emptyAlpha afterwards.
RoundedBox EmptySlotShape() {
    RoundedBox shape = Dish(5);
    shape.fill.a = 0.9f;
    return shape;
}

// Shown once the player has used a key or the mouse.
void AddKeyHint(Object& element, const Place& place, const std::string& keys) {
    const RoundedBox cap{.radius = 10, .fill = color::night, .border = 3, .borderColor = color::muted};
    Object& hint = Icon(element, place, cap).object;
    Label(hint, Fill(4, 2, 4, 0), keys, {.size = 28});
    // The hint is faded and not deactivated, and the input is asked again on layout, so it can
    // appear in the middle of a fight.
    WhenLaidOut(element, [&group = hint.Add<engine::CanvasGroup>()] {
        group.alpha = engine::GetInput().HasUsedKeysOrMouse() ? 1 : 0;
    });
}

void BindKey(Object& button, const Spot& spot) {
    button.Add<engine::KeyTouch>().key = spot.key;
    // The space key's cap is 120 wide to hold its word; the single characters fit in 46.
    AddKeyHint(button, Bottom(0, -16, spot.key == Key::Space ? 120 : 46, 42), spot.keyName);
}

void AddStick(Object& hud) {
    constexpr Vec2 rest{280, 260};
    constexpr float radius = 130;
    const auto at = [&](float side) { return Place::CenteredAt(anchor::bottomLeft, rest, Vec2{side}); };
    // The touch area takes the left 42% of the width and the lower 75% of the height, far more
    // than the ring drawn in it.
    Object& area = Group(hud, "Stick", Place::Between({0, 0}, {0.42f, 0.75f}));
    auto& stick = area.Add<JoystickArea>();
    // An empty marker for the resting place. It is separate from the ring, so the stick's home,
    // the start of the key drag and the key hint don't depend on where the ring is.
    Object& home = Group(area, "Rest", at(2 * radius));
    // 2 * 130 + 40 makes the ring 300 wide, which leaves 20 units between the stick's radius and
    // the rim.
    Object& ring = Icon(area, at(2 * radius + 40), Dish(6)).object;
    constexpr float arrow = 44;
    constexpr engine::Color faint = color::white.WithAlpha(0.7f);
    Icon(ring, Top(0, 14, arrow, arrow), glyph::up, faint);
    Icon(ring, Bottom(0, 14, arrow, arrow), glyph::down, faint);
    Icon(ring, Left(14, 0, arrow, arrow), glyph::left, faint);
    Icon(ring, Right(14, 0, arrow, arrow), glyph::right, faint);

    stick.radiusThreshold = radius;
    stick.defaultInnerPos = home.transform;
    stick.joystickOuter = ring.transform;
    stick.joystickInner = Icon(area, at(136), RoundButtonShape(Tone::Blue)).transform;
    area.Add<engine::KeyDrag>().start = engine::RectOf(home);
    AddKeyHint(home, Bottom(0, -76, 150, 42), "W A S D");
}

engine::Button& AddAttack(Object& controls) {
    Object& root = Group(controls, attackSpot.name, PlaceOf(attackSpot));
    Icon(root, Fill(), RoundButtonShape(Tone::Gold));
    Icon(root, Size(128)).transform.SetLocalScale(1.35f);
    // The empty sound name makes MakeButton add no click listener, so attacking plays no interface
    // sound.
    engine::Button& button = MakeButton(root, "");
    button.greyWhenDisabled = false;
    BindKey(root, attackSpot);
    return button;
}

// Has to exist before the first AddSlot, which links every slot and the canceller to each other.
SkillCanceller& AddCanceller(Object& controls) {
    engine::Image& disc = Icon(controls, Place::CenteredAt(anchor::bottomRight, {-500, 760}, Vec2{160}), DiscShape(),
                               color::night.WithAlpha(0.6f));
    disc.object.name = "Cancel";
    auto& canceller = disc.object.Add<SkillCanceller>();
    canceller.colorPressed = color::danger;
    canceller.imgs = {disc, Icon(disc.object, Fill(), RingShape(6)), Icon(disc.object, Fill(40), glyph::close)};
    return canceller;
}

// Builds one aimable button from the back to the front: dark disc, face, skill icon, cooldown
// shade, then the aiming ring and its pointer. The disc belongs to the parent and not to the
// button, so fading the face leaves it as it is, while hiding the parent hides both.
UniversalButton& AddSlot(SkillManager& input, SkillCanceller& canceller, Object& parent, const Spot& spot, Tone tone) {
    constexpr float aimRing = 250;
    // The gold attack face needs a wider margin: 250 * 0.16 = 40 units, against about 11.5 for a
    // skill of side 164.
    const float iconMargin = spot.side * (tone == Tone::Gold ? 0.16f : 0.07f);
    // A dimmed button needs something dark behind it, to be seen on sand.
    Icon(parent, PlaceOf(spot), DiscShape(), color::night.WithAlpha(0.7f));
    Object& root = engine::AddImage(parent, spot.name, PlaceOf(spot), RoundButtonShape(tone)).object;
    auto& slot = root.Add<SkillButton>();
    slot.skillImage = Icon(root, Fill(iconMargin));
    slot.coolDownSkill = Icon(root, Fill(6), DiscShape(), color::ink.WithAlpha(0.65f));
    slot.coolDownSkill->fillMethod = engine::FillMethod::Radial;
    slot.coolDownSkill->fillReversed = true;
    // An amount of 0 means no shade, so a slot starts out looking ready.
    slot.coolDownSkill->fillAmount = 0;
    root.Add<BaseButton>().buttonAnimationType = ButtonAnimationType::NONE;
    BindKey(root, spot);

    auto& button = root.Add<UniversalButton>();
    button.debugLog = false;
    // Read before the button is appended below, so the index is the button's own position in
    // input.skill. Appending first would shift it by one.
    button.btnIndex = static_cast<int>(input.skill.size());
    button.colorPressed = color::white.Shaded(0.8f);
    button.aimer = Icon(root, Size(aimRing), Dish(5)).GetRect();
    button.pointer = Icon(root, Size(96), RoundButtonShape(Tone::Teal)).GetRect();
    button.skillCanceller = engine::RectOf(canceller.object);
    canceller.associateBtns.emplace_back(button);
    input.skill.emplace_back(button);
    return button;
}

// A padlock until the skill is earned, and the seconds while it cools down.
void AddSkillStatus(Object& button) {
    engine::Image& padlock = Icon(button, Size(72), glyph::lock);
    engine::Text& seconds = Label(button, Fill(), "", {.size = 64});
    // The skill is looked up on each run because none is assigned yet when the slot is built.
    // Until one is, the padlock shows and the number stays blank.
    WhenLaidOut(button, [&padlock, &seconds, &slot = button.Require<SkillButton>()] {
        const ISkillActive* skill = slot.skillActive;
        padlock.color.a = skill && skill->isUnlocked ? 0 : 1;
        // Rounded up, so 2.1 seconds read as 3 and the last 0.2 as 1; the text goes blank only
        // when nothing remains.
        const int remaining = skill ? static_cast<int>(std::ceil(skill->TimeCooldownRemain())) : 0;
        seconds.text = remaining > 0 ? std::to_string(remaining) : "";
    });
}

// Gives a fresh slot its empty look. It reads two sprites from looks, so AddControls must set
// those before its item loop.
void MakeItemSlot(SkillManagerUI& looks, UniversalButton& button, const Spot& spot) {
    auto& face = button.object.Require<engine::Image>();
    engine::Image& icon = *button.object.Require<SkillButton>().skillImage;
    face.sprite = looks.BackgroundBoostItemDeactive;
    icon.sprite = looks.defaultSpriteBoostItem;
    face.color.a = icon.color.a = emptyAlpha;

    // A hidden second picture over the same spot. The potion gets one too, so imageItems has an
    // entry for every item spot, while skillBoostItem leaves the potion out.
    engine::Image& overlay = Icon(looks.object, PlaceOf(spot));
    Icon(overlay.object, Fill(10));
    overlay.object.SetActive(false);
    looks.imageItems.emplace_back(overlay);
}

}  // namespace

void AddControls(Object& hud) {
    AddStick(hud);
    Object& controls = Group(hud, "Controls");
    auto& input = controls.Add<SkillManager>();
    auto& looks = controls.Add<SkillManagerUI>();
    looks.BackgroundBoostItemActive = RoundButtonShape(Tone::Green);
    looks.BackgroundBoostItemDeactive = EmptySlotShape();
    looks.defaultSpriteBoostItem = "Glyphs/empty_slot";
    looks.btnAttack = input.btnAttack = AddAttack(controls);
    SkillCanceller& canceller = AddCanceller(controls);

    for (const Spot& spot : skillSpots) {
        looks.skillActive.emplace_back(AddSlot(input, canceller, controls, spot, Tone::Slate));
        AddSkillStatus(looks.skillActive.back()->object);
    }

    Object& archer = Group(controls, "Archer");
    // Hidden at first, yet its button still takes the next index, 3, which puts the potion at 4.
    // Leaving this group out would renumber the items.
    archer.SetActive(false);
    looks.skillAttack = AddSlot(input, canceller, archer, attackSpot, Tone::Gold);
    looks.skillAttack->object.Require<SkillButton>().SetIsUnlock(true);

    for (const Spot& spot : itemSpots) {
        UniversalButton& button = AddSlot(input, canceller, controls, spot, Tone::Green);
        MakeItemSlot(looks, button, spot);
        if (button.btnIndex > SkillManager::potionSlot) looks.skillBoostItem.emplace_back(button);
    }
    // Must follow the item loop, which adds this entry to the list.
    looks.skillHealth = input.skill.at(SkillManager::potionSlot);
    looks.skillHealth->object.Require<SkillButton>().SetIsUnlock(true);
    looks.textSumHP = Label(looks.skillHealth->object, TopRight(-14, -14, 76, 40), "0/2", {.size = 32});
    looks.textSumHP->color.a = emptyAlpha;
}

}  // namespace content
