/*
 * Shows a prize box, either resting on its pedestal or bursting open in a timed scene.
 * AddBoxOpening builds a tree of named objects and, beside it, one AnimationClip whose tracks
 * address those objects by name, so a name changed in the tree must be changed in the Key
 * functions too. AddShower makes sparks and prizes together with their tracks, while KeyBox,
 * KeyRattles and KeyLight move the parts that already stand. A ClipPlayer on the rig holds the
 * result, and the sounds are events raised by the clip.
 */
#include "content/menu/BoxRig.h"

#include "core/PathConstants.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graphics/Noise.h"
#include "screens/store/PanelStoreRightHero.h"
#include "services/SoundManager.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::AnimationClip;
using engine::Ease;
using engine::Object;
using engine::Vec3;
using Keys = std::vector<AnimationClip::VectorKey>;

// The opening, in seconds: the box drops in, rattles three times, each harder than the last, crouches and bursts.
constexpr float landTime = 0.35f;
// Starts must lie more than rattleSeconds apart, and the last rattle must end before crouchTime:
// these end at 1.18, 1.83 and 2.43, the last just ahead of 2.45. Otherwise the keys of
// neighbouring moves would run into each other.
constexpr std::array rattleTimes{0.7f, 1.35f, 1.95f};
constexpr float rattleSeconds = 0.48f;
constexpr float crouchTime = 2.45f;
constexpr float burstTime = 2.85f;
constexpr float flashTime = 3.7f;
// Must be later than flashTime, since the flash grows from then until the end.
constexpr float endTime = PanelStoreRightHero::spinSeconds;
constexpr float soundLead = 0.48f;  // the opening sound winds up for this long

constexpr float openingSize = 1.3f;
constexpr int sparkCount = 22;
// A scale too small to see, though not zero.
constexpr Vec3 hidden{0.001f};
constexpr engine::Color warmLight = engine::Color::Hex(0xFFEFB0);

// Names the picture's object so that the clip's tracks can find it.
Object& Joint(engine::Image& image, std::string name) {
    image.object.name = std::move(name);
    return image.object;
}

// A round light, as bright at each distance from its centre (0 to 1) as the curve says. It is a small picture, since
// shapes are painted anew as they swell, and at these sizes that would stall the burst.
engine::Sprite SoftLight(std::string name, engine::Curve brightness) {
    constexpr int side = 256;
    const auto shade = [brightness](engine::Vec2 uv) {
        // Doubling makes the distance 1 at the middle of each edge. The curves used here fall to 0
        // there, so the light fades out before the square picture ends.
        return warmLight.WithAlpha(brightness.Evaluate(2 * glm::distance(uv, engine::Vec2{0.5f})));
    };
    // The painter keeps its own copy of the shade and its curve, so it does not depend on this
    // call's locals when it runs.
    return engine::TextureSource{std::move(name), [shade] { return engine::Texture::Painted(side, side, shade); }};
}

// Returns the box, which turns and squashes about its foot.
Object& AddBox(Object& stand, float size, const std::string& art) {
    Icon(stand, Center(0, -165 * size, 480 * size, 130 * size), "Boxes/pedestal");
    // The group has no size and sits at the foot, so turning or scaling it pivots there. The lid
    // goes in before the base, an order that the seam in AddBoxOpening relies on.
    Object& box = Group(stand, "Box", Center(0, -155 * size, 0, 0));
    Joint(Icon(box, Center(0, 268 * size, 400 * size, 170 * size), "Boxes/" + art + "_lid"), "Lid");
    Icon(box, Center(0, 108 * size, 400 * size, 220 * size), "Boxes/" + art + "_base");
    return box;
}

void KeyRattles(AnimationClip& clip) {
    constexpr int swings = 6;
    // The seam starts hidden at 0, or it could show before the first rattle.
    Keys tilt, hop, lid, seam{{0, hidden}};
    float force = 1;
    for (const float start : rattleTimes) {
        const float peak = start + rattleSeconds / 2;
        const float end = start + rattleSeconds;
        for (int swing = 0; swing <= swings; ++swing) {
            // Both ends of a rattle are upright, and between them odd swings lean one way and even
            // swings the other. With force 1, 2 and 3 the lean is 6, 9 and 12 degrees.
            const float side = swing % swings == 0 ? 0.0f : (swing % 2 ? 1.0f : -1.0f);
            tilt.push_back(
                {engine::Mix(start, end, static_cast<float>(swing) / swings), {0, 0, side * (3 + 3 * force)}});
        }
        hop.insert(hop.end(), {{start, {}}, {peak, {0, 34 * force, 0}, Ease::OutQuad}, {end, {}, Ease::InQuad}});
        lid.insert(lid.end(), {{start, {}}, {peak, {0, 15 * force, 0}}, {end, {}}});
        // The glow swells to 0.84, 0.98 and 1.12 over the three rattles, and so stays below the
        // limit given at KeyBox.
        seam.insert(seam.end(),
                    {{start, hidden}, {peak, Vec3{0.7f + 0.14f * force}, Ease::OutQuad}, {end, hidden, Ease::InQuad}});
        clip.Raise(start, "block");
        ++force;
    }
    // Hidden at the end of the last rattle and again at the burst, so the seam stays dark through
    // the crouch.
    seam.insert(seam.end(), {{burstTime, hidden}, {burstTime + 0.15f, Vec3{1.14f}}});
    clip.Rotate("Box", tilt).Move("Box", hop).Move("Lid", lid).Scale("Seam", seam);
}

// Nothing grows by more than a seventh, beyond which its picture would be painted again.
void KeyBox(AnimationClip& clip) {
    // KeyRattles also moves the box and the lid. The times do not overlap: the drop ends at 0.35,
    // the rattles fill 0.7 to 2.43, and the lid flies off from 2.85.
    clip.Move("Box", {{0, {0, 700, 0}}, {landTime, {}, Ease::InQuad}}).Raise(landTime, "drop");
    // Width and height change in opposite ways, which gives the box weight: it is tall while
    // falling, flat on landing, flattest just before the burst and tall again just after it.
    clip.Scale("Box", {{landTime, {0.92f, 1.1f, 1}},
                       {landTime + 0.08f, {1.14f, 0.78f, 1}},
                       {landTime + 0.3f, Vec3{1}, Ease::OutBack},
                       {crouchTime, Vec3{1}},
                       {burstTime - 0.04f, {1.14f, 0.7f, 1}, Ease::OutQuad},
                       {burstTime + 0.08f, {0.88f, 1.14f, 1}},
                       {burstTime + 0.6f, Vec3{1}, Ease::OutElastic}});
    clip.Move("Lid", {{burstTime, {}}, {burstTime + 0.6f, {520, 760, 0}, Ease::OutQuad}});
    clip.Rotate("Lid", {{burstTime, {}}, {burstTime + 0.6f, {0, 0, -150}, Ease::Linear}});
    // Raised at 2.37, while the last rattle still runs, so that the sound's wind-up ends at the
    // burst.
    clip.Raise(burstTime - soundLead, "box_open");
}

void KeyLight(AnimationClip& clip) {
    clip.Scale("Halo", {{0, Vec3{0.52f}},
                        {crouchTime, Vec3{0.8f}},
                        {burstTime, Vec3{0.52f}},
                        {burstTime + 0.3f, Vec3{1.14f}, Ease::OutCubic}});
    clip.Rotate("Halo", {{0, {}}, {endTime, {0, 0, -260}, Ease::InQuad}});
    clip.Scale("Beam", {{burstTime, hidden}, {burstTime + 0.2f, Vec3{1}, Ease::OutCubic}});
    // Wave and Flash may grow far beyond a seventh, because SoftLight gives them a fixed picture
    // instead of a shape.
    clip.Scale("Wave", {{burstTime, hidden}, {burstTime + 0.7f, Vec3{5}, Ease::OutQuad}});
    // At 9 times its size of 400 the flash has a radius of 1800, and its curve keeps it at full
    // strength out to 0.35 of that, or 630.
    clip.Scale("Flash", {{flashTime, hidden}, {endTime, Vec3{9}, Ease::InQuad}});
}

// Throws an element out of the box along an angle from the vertical, to hang there.
void KeyThrow(AnimationClip& clip, const std::string& joint, float start, float degrees, float reach) {
    const float angle = engine::Radians(degrees);
    // The heights are pressed to 0.62, so things hang on a flat ellipse: a reach of 560 goes 560
    // to the side at 90 degrees but 347 up at 0. Angles beyond 90 end below the mouth.
    const Vec3 target = Vec3{std::sin(angle), 0.62f * std::cos(angle), 0} * reach;
    clip.Move(joint, {{start, {}}, {start + 0.6f, target, Ease::OutCubic}});
    clip.Scale(joint, {{start, hidden}, {start + 0.35f, Vec3{1}, Ease::OutBack}});
    // Starts turned by the angle of the throw and swings a fifth of it past upright: 95 degrees
    // ends at -19.
    clip.Rotate(joint, {{start, {0, 0, degrees}}, {endTime, {0, 0, -degrees / 5}, Ease::OutCubic}});
}

void AddShower(Object& mouth, AnimationClip& clip, Tone tone, std::span<const BaseItem> prizes) {
    // Seeding with the tone gives the same shower each time for a box of that tone.
    engine::Dice dice(static_cast<std::uint32_t>(tone));
    for (int i = 0; i < sparkCount; ++i) {
        const engine::Color tint = i % 2 ? color::white : ShadesOf(Tone::Gold).light;
        const Object& spark =
            Joint(Icon(mouth, Size(i % 3 ? 56 : 92), glyph::sparkle, tint), "Spark" + std::to_string(i));
        // Start and angle are drawn in statements of their own, because C++ does not fix the order
        // in which a call's arguments are worked out.
        const float start = burstTime + dice.Between(0, 0.3f);
        const float degrees = dice.Between(-125, 125);
        KeyThrow(clip, spark.name, start, degrees, dice.Between(330, 760));
    }
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // The middle of the prize's equal share of the fan. Three prizes go to about -63, 0 and 63
        // degrees, and a single one goes straight up. With no prizes the loop does not run, so
        // nothing is divided by zero.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(prizes.size());
        Object& prize = AddPrizeFrame(mouth, Size(150), prizes[i]);
        prize.name = "Prize" + std::to_string(i);
        KeyThrow(clip, prize.name, burstTime + 0.2f * share, engine::Mix(-95, 95, share), 560);
    }
}

}  // namespace

// Heroes get a gold portrait and other prizes an orange item frame. The frame's object is returned
// so that the caller can name and move it.
Object& AddPrizeFrame(Object& parent, const Place& place, const BaseItem& prize) {
    const std::string icon = PathConstants::Icon(prize);
    if (prize.type == ItemType::Hero) return PortraitFrame(parent, place, icon, Tone::Gold).object;
    return ItemFrame(parent, place, icon, Tone::Orange).object;
}

void AddBoxOnPedestal(Object& parent, engine::Vec2 position, float size, const std::string& art) {
    Object& stand = Group(parent, "Stand", Center(position.x, position.y, 0, 0));
    // The pulse is on the box alone, so the pedestal under it keeps still.
    Pulse(AddBox(stand, size, art), 0.02f, 1.8f);
}

engine::ClipPlayer& AddBoxOpening(Object& parent, const std::string& art, Tone tone, std::span<const BaseItem> prizes) {
    Object& rig = Group(parent, "Rig");
    engine::RoundedBox night = SurfaceShape(Surface::Panel);
    night.fill = color::ink;
    night.fillBottom = ShadesOf(tone).dark;
    Object& theatre = engine::AddImage(rig, "Opening", Fill(), night).object;
    // The window lies inside the border, and inside the lip as well on one side, so that the mask
    // cuts off flying parts before they cover the frame. Its radius shrinks by the border to keep
    // the corners parallel.
    Object& window = Group(theatre, "Window", Fill(night.border, night.border, night.border, night.border + night.lip));
    window.Add<engine::Mask>().radius = night.radius - night.border;

    AnimationClip spin(PanelStoreRightHero::spinClip, endTime);
    Object& stand = Group(window, "Stand", Center(0, -90, 0, 0));
    // Siblings are added from back to front: halo, wave and beam behind the box, then the shower,
    // with the flash over them all.
    Rays(stand, Center(0, 50, 1300, 1300), ShadesOf(tone).light).name = "Halo";
    Joint(Icon(stand, Center(0, 50, 500, 500), SoftLight("BoxWave", {{0.7f, 0}, {0.95f, 0.7f, Ease::InQuad}, {1, 0}})),
          "Wave");
    Object& beam = Group(stand, "Beam", Center(0, 50, 0, 0));
    Icon(beam, Center(0, 440, 880, 880), "Boxes/beam");
    Object& box = AddBox(stand, openingSize, art);
    // Index 1 puts the seam between the lid at 0 and the base, so its light comes out from behind
    // the base.
    Joint(Icon(box, Center(0, 215 * openingSize, 560, 170), GlowShape(84), warmLight), "Seam").SetSiblingIndex(1);
    AddShower(Group(stand, "Mouth", Center(0, 90, 0, 0)), spin, tone, prizes);
    Joint(Icon(stand, Center(0, 90, 400, 400), SoftLight("BoxFlash", {{0.35f, 1}, {1, 0, Ease::InOutSine}})), "Flash");
    // These address Box, Lid, Seam, Halo, Beam, Wave and Flash by the names given above.
    KeyBox(spin);
    KeyRattles(spin);
    KeyLight(spin);

    auto& player = rig.Add<engine::ClipPlayer>();
    // The clip is shared after its last key has been added. The idle clip has no keys of its own
    // here and stands for the time when no box is opening.
    player.clips = {spin.Share(), AnimationClip(PanelStoreRightHero::idleClip, 1).Share()};
    // The event names, such as drop, block and box_open, are passed on as the names of sounds.
    player.onEvent.Add(&player, [](std::string_view sound) { PlayInterfaceSound(std::string(sound)); });
    // Shows the scene while the spin is the current clip and hides it otherwise. The player and
    // this callback belong to the rig, outside the part that is switched off, so they can bring it
    // back. Both captured references are to objects within the rig.
    WhenLaidOut(rig,
                [&player, &theatre] { theatre.SetActive(player.AnimationName(0) == PanelStoreRightHero::spinClip); });
    return player;
}

}  // namespace content::menu
