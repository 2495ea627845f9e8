#pragma once

#include <span>
#include <string_view>

#include "content/maps/Palette.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/Noise.h"

// The kit that maps are furnished from. A prop stands on its origin and shows its best side to -z, where the battle
// camera is. Whatever stands inside an arena is either low or slender, so that it cannot hide a fight.
namespace content::maps {

using engine::Dice;
using engine::MeshBuilder;

// The ground that a prop blocks: none, a circle, a rectangle, or two feet.
struct Base {
    engine::Vec2 size{0};
    bool isRound = false;
    float span = 0;  // between the middles of two feet, along x
};

constexpr Base Round(float diameter) { return {{diameter, diameter}, true}; }
constexpr Base Square(float width, float depth) { return {{width, depth}}; }
constexpr Base Feet(float width, float depth, float span) { return {{width, depth}, false, span}; }

// What a prop does to the ground about it.
enum class Trait { None, Grows, Shines, Decks };

struct PropKind {
    std::string_view name;
    // The dice make the differences between a kind's variants.
    void (*build)(MeshBuilder&, const Palette&, Dice&);
    float height = 0;
    Base base{};
    Trait trait = Trait::None;
};

// Null for an unknown name.
const PropKind* FindProp(std::string_view name);

std::span<const PropKind> RuinProps();
std::span<const PropKind> LandmarkProps();
std::span<const PropKind> BorderProps();
std::span<const PropKind> CampProps();
std::span<const PropKind> WorkProps();
std::span<const PropKind> NatureProps();
std::span<const PropKind> LitterProps();

// Pieces that several props share.

// Loads the brush with a colour that is shaded at the foot of each shape and sunlit at its top.
MeshBuilder& Weathered(MeshBuilder& mesh, engine::Color color);
// A box that stands on `at`.
void Block(MeshBuilder& mesh, engine::Vec3 size, engine::Vec3 at = {}, float bevel = 0, float yaw = 0);
// A square timber.
void Beam(MeshBuilder& mesh, engine::Vec3 from, engine::Vec3 to, float thickness);
// A pointed blade of grass or leaf.
void Blade(MeshBuilder& mesh, engine::Vec3 foot, engine::Vec3 tip, float width);
void Flame(MeshBuilder& mesh, const Palette& palette, engine::Vec3 at, float size);
// With foot and capital.
void Pillar(MeshBuilder& mesh, const Palette& palette, engine::Vec3 at, float radius, float height);
// A wall with a round-headed opening, in the xy plane.
void Archway(MeshBuilder& mesh, engine::Vec3 size, float opening, float openingHeight, engine::Vec3 at = {});
// A hanging cloth with a swallow tail and a gold badge, which hangs down from `top`.
void Pennant(MeshBuilder& mesh, engine::Color cloth, engine::Vec3 top, float width, float length);
// Two slopes of ribbed tiles on gables, with the ridge along z. `size.y` is the rise.
void GableRoof(MeshBuilder& mesh, const Palette& palette, engine::Vec3 size, engine::Vec3 at);
// A point on the ground within the radius.
engine::Vec3 Somewhere(Dice& dice, float radius);

}  // namespace content::maps
