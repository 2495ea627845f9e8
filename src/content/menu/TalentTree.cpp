/*
 * Builds the talent tree: a trunk in parts, a fork for each tier, and talents on branches to
 * either side of it. TreeBuilder works in lengths along and across the trunk, and At alone turns
 * these into screen places, so the same code lays out an upright and a lying tree. The bars,
 * buttons and talents it creates are handed to the TalentManager, which the caller receives.
 */
#include "content/menu/HeroParts.h"
#include "screens/talents/ButtonTalent.h"
#include "screens/talents/TalentManager.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::FillMethod;
using engine::Image;
using engine::Object;

constexpr int tierCount = TalentTiers::openingLevels.size();

// Draws in the tree's own directions: `along` the trunk from its root, and `across` it.
class TreeBuilder {
public:
    TreeBuilder(TalentManager& tree, const TreeShape& shape)
        : tree(tree), shape(shape), upright(shape.axis == engine::Axis::Vertical) {}

    // Later parts cover earlier ones, so the level tags come last and lie on the forks. Talents
    // are added by rising id, which makes the position in buttonTalents the id.
    void Build() const {
        tree.imageTalentBar05 = AddTrunk(0);
        tree.imageTalentBar510 = AddTrunk(1);
        tree.imageTalentBar1015 = AddTrunk(2);
        for (int id = 0; id < TalentTiers::talentCount; ++id) AddTalent(id);
        for (int tier = 0; tier < tierCount; ++tier) {
            const float side = shape.talentSide * 0.54f;
            // Opening levels count from zero: a stored 4 reads as 5.
            const std::string level = std::to_string(TalentTiers::openingLevels[tier] + 1);
            Tag(tree.object, At(Fork(tier), 0, side, side), level, Tone::Blue);
        }
    }

private:
    // The trunk runs half a tier before the first fork, so the forks lie at 0.5, 1.5 and 2.5 tier
    // lengths.
    float Stem() const { return shape.tierLength / 2; }
    float Fork(int tier) const { return Stem() + static_cast<float>(tier) * shape.tierLength; }

    // Centres the tree between its root and the outer edge of the last talents. With three tiers
    // of 200 and talents of 100, the last fork is at 500 and the end at 550, so 275 is taken off
    // and the first fork lands at -175. In a lying tree, length and width change places and a
    // positive `across` points down.
    Place At(float along, float across, float length, float width) const {
        const float fromMiddle = along - (Fork(tierCount - 1) + shape.talentSide / 2) / 2;
        return upright ? Center(across, fromMiddle, width, length) : Center(fromMiddle, -across, length, width);
    }

    Image& AddLink(const Place& place, FillMethod method) const {
        Object& track = Icon(tree.object, place, TrackShape()).object;
        Image& fill = Icon(track, Fill(4), engine::RoundedBox{.radius = 4, .fill = color::gold});
        fill.fillMethod = method;
        return fill;
    }

    Image& AddTrunk(int tier) const {
        const float from = tier > 0 ? Fork(tier - 1) : 0;
        const Place place = At((from + Fork(tier)) / 2, 0, Fork(tier) - from, shape.talentSide * 0.22f);
        return AddLink(place, upright ? FillMethod::Vertical : FillMethod::Horizontal);
    }

    void AddTalent(int id) const {
        const bool isFirst = id % TalentTiers::talentsPerTier == 0;
        const float along = Fork(id / TalentTiers::talentsPerTier);
        const float across = isFirst ? -shape.branchLength : shape.branchLength;
        const float side = shape.talentSide;
        // A talent's inner edge is half a side from its centre, so the link runs 0.05 of a side
        // beneath it and leaves no gap.
        const float linkLength = shape.branchLength - side * 0.45f;
        Image& link = AddLink(At(along, std::copysign(linkLength / 2, across), side * 0.16f, linkLength),
                              upright ? FillMethod::Horizontal : FillMethod::Vertical);
        // Both links must fill from the trunk outwards. That reverses the left one in an upright
        // tree, and the second one, which points down, in a lying tree.
        link.fillReversed = isFirst == upright;

        Object& holder = Group(tree.object, "Talent" + std::to_string(id), At(along, across, side, side));
        tree.buttonTalents.emplace_back(MakeButton(holder, "tick"));
        auto& talent = holder.Add<ButtonTalent>();
        talent.index = id;
        talent.imageBar1 = link;
        AddMedallion(talent, side);
    }

    static void AddMedallion(ButtonTalent& talent, float side) {
        Object& face = Group(talent.object, "Face");
        talent.goButton = face;
        // Replaces whatever radius the shape came with, so the layers of a medallion share the
        // same corners, even those made from a disc.
        const auto square = [side](engine::RoundedBox shape) {
            shape.radius = side * 0.25f;
            return shape;
        };
        talent.imageVfxBG = Icon(face, Fill(-side * 0.22f), square(GlowShape(side * 0.24f)), color::go);
        talent.imageVfx = Icon(face, Fill(), square(RingShape(side * 0.04f)), ShadesOf(Tone::Green).light);
        talent.scaleMaxVfx = 1.22f;
        Icon(face, Fill(), square(PillShape(color::night)));
        talent.imageBGIcon = Icon(face, Fill(4), square(DiscShape()), ShadesOf(Tone::Gold).base);
        talent.imageBGIcon->fillMethod = FillMethod::Radial;
        talent.imageBar2 = Icon(face, Fill(3), square(RingShape(side * 0.04f)), ShadesOf(Tone::Gold).light);
        talent.imageBar2->fillMethod = FillMethod::Radial;
        talent.imageIcon = Icon(face, Fill(side * 0.07f));
    }

    TalentManager& tree;
    TreeShape shape;
    bool upright;
};

}  // namespace

TalentManager& AddTalentTree(Object& parent, const Place& place, const TreeShape& shape) {
    auto& tree = Group(parent, "Tree", place).Add<TalentManager>();
    TreeBuilder(tree, shape).Build();
    return tree;
}

}  // namespace content::menu
