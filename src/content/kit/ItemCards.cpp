/*
 * Builds the hero, equipment and experience cards out of kit frames, tags and icons, and hands
 * each part to the game component that will fill it. HeroCard and EquipmentCard add their
 * component to the root and return it, while ExpCard fills one that the caller has already added.
 * Labels start empty.
 */
#include "content/kit/ItemCards.h"

#include "content/kit/Kit.h"
#include "screens/loadout/HeroList.h"
#include "screens/upgrade/ExpItemUI.h"

namespace content::kit {
namespace {

using engine::Object;

// The tag is 34% of the card but at least 48 units, and hangs a sixth of itself outside the
// corner. A side of 200 gives a tag of 68 that sticks out by about 11.
BadgeParts CornerTag(Object& card, float side, Tone tone) {
    const float size = std::max(side * 0.34f, 48.0f);
    return Tag(card, TopLeft(-size / 6, -size / 6, size, size), "", tone);
}

}  // namespace

HeroItemUI& HeroCard(Object& root, float side) {
    auto& card = root.Add<HeroItemUI>();
    Object& raised = Group(root, "Card", Size(side));
    card.goCharacterSelect = raised;
    const FrameParts frame = PortraitFrame(raised, Fill(), {}, Tone::Orange);
    card.imageIcon = frame.icon;
    card.imageOutline = frame.frame;
    frame.icon.object.Add<ChangeMaterial>();
    frame.object.Add<ChangeMaterial>();
    // Reaches 8 units past the card on each side. Its radius of 34 is FrameShape's 26 plus those
    // 8, which keeps the two curves parallel.
    card.goSelectMark = Icon(raised, Fill(-8), SelectionShape(34)).object;

    const BadgeParts level = CornerTag(raised, side, Tone::Blue);
    card.goLevelBadge = level.object;
    card.textLevel = level.label;
    card.GoUnlock = Icon(raised, BottomRight(-6, -2, side * 0.42f, side * 0.42f), glyph::lock).object;
    return card;
}

UIEquipmentItem& EquipmentCard(Object& root, float side) {
    const FrameParts frame = ItemFrame(root, Size(side), {}, Tone::Orange);
    const BadgeParts level = CornerTag(frame.object, side, Tone::Blue);
    auto& card = root.Add<UIEquipmentItem>();
    card.imageIcon = frame.icon;
    card.imageOutline = frame.frame;
    card.goLevel = level.object;
    card.textLevel = level.label;
    card.iconDefault = glyph::plus;
    return card;
}

void ExpCard(ExpItemUI& item, float side) {
    const FrameParts frame = ItemFrame(item.object, Size(side));
    // Leaves a square of 68% of the side, moved up to make room for the number below.
    frame.icon.GetRect().SetLayout(Fill(side * 0.16f, side * 0.08f, side * 0.16f, side * 0.24f));
    item.imageOutline = frame.frame;
    item.imageIcon = frame.icon;
    item.textExp = Label(frame.object, BottomStrip(side * 0.07f, side * 0.26f, 10), "", {.size = side * 0.2f});
    item.spriteOutlineRed = FrameShape(Tone::Red);
    item.spriteOutlineGreen = FrameShape(Tone::Green);
    item.spriteOutlineBlue = FrameShape(Tone::Blue);

    const engine::Vec2 tag{side * 0.46f, side * 0.32f};
    const BadgeParts total = Tag(frame.object, TopLeft(-12, -14, tag.x, tag.y), "", Tone::Slate);
    item.goTotal = total.object;
    item.textTotal = total.label;
    // Negative margins push the tag 22 units past the right edge and slightly below the middle.
    const BadgeParts picked = Tag(frame.object, Right(-22, -side * 0.02f, tag.x * 0.85f, tag.y), "", Tone::Gold);
    item.goUse = picked.object;
    item.textUse = picked.label;

    // The touch area is larger than the disc that shows it.
    Object& minus = Group(frame.object, "Unpick", TopRight(-32, -36, 90, 90));
    Icon(Icon(minus, Size(64), RoundButtonShape(Tone::Red)).object, Center(0, 3, 36, 36), glyph::minus);
    // The button sits on the 90-unit group, the kit's smallest touch target, and not on the
    // 64-unit disc.
    item.buttonUnselect = MakeButton(minus, "tick");
}

}  // namespace content::kit
