// The pictures of rewards: the small one, and the large one of each item type.

#include "content/kit/ItemCards.h"
#include "content/kit/Kit.h"
#include "content/kit/SharedTemplates.h"
#include "core/PathConstants.h"
#include "engine/runtime/Resources.h"
#include "screens/items/BaseItemUI.h"
#include "screens/items/ItemViews.h"
#include "screens/loadout/HeroList.h"
#include "screens/upgrade/ExpItemUI.h"

namespace content::kit {
namespace {

using engine::Object;

// Gives the root the common size of large views and returns it, so that the call can be nested in
// the one that builds on it.
Object& Sized(Object& root) {
    engine::RectOf(root).SetLayout(Size(rewardViewSize));
    return root;
}

FrameParts LargeFrame(Object& root, Tone tone, engine::Sprite icon = {}) {
    return ItemFrame(Sized(root), Fill(), std::move(icon), tone);
}

// Large enough to be read on a view that is scaled down to 0.6.
engine::Text& Quantity(const FrameParts& frame) {
    // Replaces the icon's layout as well as adding the label. The text strip covers 12 to 78 units
    // from the bottom and the icon starts at 50, so the number overlaps the picture's lowest 28.
    frame.icon.GetRect().SetLayout(Fill(32, 14, 32, 50));
    return Label(frame.object, BottomStrip(12, 66, 10), "", {.size = 58});
}

// Makes a template for items that show an icon and an amount. The tone is captured by value,
// because the template runs after this function has returned.
engine::Template CountedView(Tone tone) {
    return [=](Object& root) {
        const FrameParts frame = LargeFrame(root, tone);
        auto& view = root.Add<UIBasicItem>();
        view.icon = frame.icon;
        view.textQuantity = Quantity(frame);
    };
}

// Cash has one fixed picture, so the glyph goes straight into the frame and the component gets
// just the amount.
void BuildCashView(Object& root) {
    root.Add<CashUI>().textQuantity = Quantity(LargeFrame(root, Tone::Teal, glyph::cash));
}

// The right side of an assignment is evaluated first, so the card is complete before
// HeroItemUILarge is added to the same root.
void BuildHeroView(Object& root) { root.Add<HeroItemUILarge>().heroItemUI = HeroCard(Sized(root), rewardViewSize); }

// Item has to derive from ExpItemUI, as ExpCard takes it by that type. It is added before the card
// is built, and ExpCard then fills its fields.
template <class Item>
void BuildExpView(Object& root) {
    ExpCard(Sized(root).Add<Item>(), rewardViewSize);
}

void BuildBoostView(Object& root) { root.Add<BoostUI>().imageIcon = LargeFrame(root, Tone::Slate).icon; }

void BuildEquipmentView(Object& root) { EquipmentCard(Sized(root), rewardViewSize); }

}  // namespace

BaseItemUI& SmallReward(Object& parent, const Place& place) {
    const FrameParts frame = ItemFrame(parent, place);
    // All proportions come from this height, so the place needs a fixed size, such as Size(176). A
    // stretched one like Fill holds margins here instead.
    const float size = place.sizeDelta.y;
    // Both captions share one strip, which works because one of them stays empty.
    const auto caption = [&]() -> engine::Text& {
        return Label(frame.object, BottomStrip(10, size * 0.28f, 8), "", {.size = size * 0.22f});
    };
    auto& reward = frame.object.Add<BaseItemUI>();
    reward.imageIcon = frame.icon;
    reward.imageOutline = frame.frame;
    // An item has one of the two, never both.
    reward.textContent = caption();
    reward.textQuantity = caption();
    reward.spriteOutlineRed = FrameShape(Tone::Red);
    reward.spriteOutlineGreen = FrameShape(Tone::Green);
    reward.spriteOutlineBlue = FrameShape(Tone::Blue);
    const BadgeParts count =
        Tag(frame.object, TopLeft(-size * 0.06f, -size * 0.04f, size * 0.4f, size * 0.28f), "", Tone::Slate);
    reward.goCount = count.object;
    reward.textCount = count.label;

    // Without a caption the picture takes the whole face, and a portrait stands on its lower edge.
    const Place aboveCaption = Fill(size * 0.13f, size * 0.08f, size * 0.13f, size * 0.18f);
    // Both places are square for a square reward. At 176 the picture is about 130 with a caption
    // and 151 without.
    const Place wholeFace = Fill(size * 0.07f, size * 0.06f, size * 0.07f, size * 0.08f);
    // Texts arrive after building, so the choice waits for layout. The places are copied because
    // the callback outlives this call; the reward lives on the frame's own object.
    WhenLaidOut(frame.object, [=, &reward] {
        const bool captioned = !reward.textContent->text.empty() || !reward.textQuantity->text.empty();
        reward.imageIcon->GetRect().SetLayout(captioned ? aboveCaption : wholeFace);
    });
    return reward;
}

// Files one builder per item type under the path that PathConstants gives for it. A new item type
// needs a line here to get a large view.
void RegisterRewardViews(engine::Resources& resources) {
    const auto add = [&](ItemType type, engine::Template build) {
        resources.AddTemplate(PathConstants::ItemLarge(type), std::move(build));
    };
    add(ItemType::Gem, CountedView(Tone::Violet));
    add(ItemType::Cash, BuildCashView);
    add(ItemType::Equipment, BuildEquipmentView);
    add(ItemType::Hero, BuildHeroView);
    add(ItemType::HeroExp, BuildExpView<HeroExpItemUI>);
    add(ItemType::EquipmentExp, BuildExpView<EquipmentExpItemUI>);
    add(ItemType::Ticket, CountedView(Tone::Red));
    add(ItemType::BoostItem, BuildBoostView);
}

}  // namespace content::kit
