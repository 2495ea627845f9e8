// The story map: an island with a landmark at every stage. Its points count from the picture's top left corner.

#include <fmt/format.h>

#include "content/menu/MetaScreens.h"
#include "content/menu/MetaWidgets.h"
#include "core/PathConstants.h"
#include "data/save/BaseRoamingData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/graphics/Noise.h"
#include "screens/story/PanelStory.h"
#include "screens/story/StoryMarks.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Color;
using engine::Object;
using engine::Vec2;

// Map points run right and down from the top left, so y grows towards the bottom of the screen.
// Waves, roads, props, landmarks, clouds and stages go through OnMap, which uses these sizes; a
// change here shifts them all against the island picture.
constexpr Vec2 mapSize{1920, 950};
constexpr Vec2 islandSize{1920, 1000};  // with its shallows

// A stage's id is its index in the table below, and PanelStory::Lights, the battle path and the
// name text all go by that id. `number` is only the label on the button: the quarry has id 2 but
// shows 5.
struct Stage {
    Vec2 at;
    const char* landmark;
    Vec2 landmarkOffset;
    int number;  // as the player counts them: the stages with a map come first
};
// The order is fixed by the ids, so moving a row hands its place and landmark to another stage. If
// stageCount grows without a new row here, the missing one is filled with zeros and a null
// landmark, which Art can't turn into a string.
constexpr std::array<Stage, PanelStory::stageCount> stages{{
    {{205, 700}, "arena", {-62, -104}, 1},     {{410, 500}, "grove", {92, -88}, 2},
    {{680, 790}, "quarry", {-20, -104}, 5},    {{225, 310}, "baths", {6, -108}, 3},
    {{690, 490}, "aqueduct", {-4, -92}, 6},    {{900, 820}, "salt", {22, -92}, 7},
    {{750, 200}, "lighthouse", {-62, -72}, 9}, {{950, 270}, "ship", {-10, -172}, 8},
    {{900, 470}, "market", {-18, -72}, 10},    {{1040, 640}, "track", {-112, 6}, 11},
    {{1190, 210}, "vineyard", {-20, -88}, 13}, {{1220, 440}, "gate", {-72, -70}, 12},
    {{1270, 690}, "camp", {14, -92}, 14},      {{1230, 850}, "cave", {-84, -44}, 19},
    {{1470, 430}, "senate", {76, -70}, 15},    {{1400, 240}, "gardens", {14, -98}, 16},
    {{1500, 640}, "peak", {52, -82}, 17},      {{1720, 740}, "fort", {30, -92}, 20},
    {{1690, 240}, "palace", {22, -98}, 21},    {{1740, 490}, "ring", {40, -96}, 22},
    {{1460, 840}, "volcano", {92, -44}, 18},   {{440, 800}, "temple", {-6, -112}, 4},
}};

// `at` is the middle of the picture and `size` the side of its square.
struct Prop {
    const char* sprite;
    Vec2 at;
    float size;
};
// From the back to the front.
constexpr Prop props[]{
    {"cypress", {1290, 110}, 72},
    {"cypress", {1320, 130}, 62},
    {"tree", {1540, 135}, 76},
    {"tree", {1585, 165}, 62},
    {"cypress", {790, 110}, 66},
    {"tree", {355, 265}, 58},
    {"cypress", {350, 200}, 72},
    {"cypress", {1805, 190}, 72},
    {"house", {1085, 200}, 62},
    {"house", {1050, 230}, 54},
    {"tree", {640, 260}, 70},
    {"column", {560, 345}, 52},
    {"tree", {690, 290}, 58},
    {"tree", {1570, 250}, 60},
    {"cypress", {115, 270}, 70},
    {"tree", {170, 450}, 72},
    {"tree", {230, 475}, 60},
    {"house", {1015, 445}, 56},
    {"cypress", {1345, 375}, 58},
    {"column", {270, 560}, 54},
    {"cypress", {1635, 400}, 60},
    {"house", {1075, 480}, 50},
    {"tree", {570, 560}, 66},
    {"cypress", {610, 600}, 62},
    {"tree", {1375, 520}, 58},
    {"peak", {1650, 585}, 96},
    {"pine", {1815, 570}, 58},
    {"pine", {1425, 590}, 54},
    {"tree", {1175, 715}, 58},
    {"crag", {770, 745}, 78},
    {"column", {90, 730}, 52},
    {"pine", {1820, 740}, 60},
    {"pine", {1790, 780}, 52},
    {"cypress", {315, 815}, 66},
    {"crag", {570, 765}, 62},
    {"column", {1340, 790}, 46},
    {"ship", {480, 120}, 110},
    {"serpent", {70, 60}, 110},
    {"compass", {110, 880}, 130},
    {"ship", {1790, 900}, 90},
    // These are seen only in a wider or a taller window.
    {"ship", {-150, 420}, 140},
    {"serpent", {2070, 620}, 150},
    {"ship", {1350, -90}, 120},
    {"serpent", {820, 1040}, 130},
};
// Every centre lies outside the map, so the clouds frame the island and cover no stage. They come
// after everything else in AddLand and thus drift above it.
constexpr std::array<Vec2, 8> clouds{
    {{-170, 130}, {2060, 180}, {-130, 760}, {2090, 880}, {380, -100}, {1750, -70}, {330, 1060}, {1480, 1050}}};

// Turns a map point into an offset from the map's middle, where y grows upwards, hence the swapped
// subtraction. The arena at {205, 700} becomes 205 - 960 = -755 and 475 - 700 = -225, to the left
// and below the middle.
Place OnMap(Vec2 at, Vec2 size) { return Center(at.x - mapSize.x / 2, mapSize.y / 2 - at.y, size.x, size.y); }

std::string Art(const char* name) { return std::string("Story/") + name; }

// A stage without a battle path stays on the map, but with a smaller landmark and button, a clock
// in place of the lock, and no name plate.
bool IsPlayable(int stage) { return !PathConstants::BattleRoyal(stage).empty(); }

// Scatters the waves over a grid of 13 columns by 10 rows that reaches past the map on all sides.
// Each wave is pushed off its grid point by a random part of 0.7 of a cell, so the grid doesn't
// show, while neighbouring rows still keep at least 45 between their centres, more than a wave's
// height of 24.
void AddWaves(Object& map) {
    constexpr Vec2 spacing{230, 150};
    constexpr Vec2 beyond{480, 260};  // the map, in the widest and the tallest window
    // The fixed seed gives the same sea each time the screen is built.
    engine::Dice dice(1);
    for (float y = -beyond.y; y < mapSize.y + beyond.y; y += spacing.y) {
        for (float x = -beyond.x; x < mapSize.x + beyond.x; x += spacing.x) {
            // Each wave takes three draws in a fixed order: x, y, then the length of its pulse.
            // One more or one fewer draw would move all the waves that follow.
            const Vec2 at = Vec2{x, y} + Vec2{dice.Fraction(), dice.Fraction()} * spacing * 0.7f;
            Object& wave = Icon(map, OnMap(at, {80, 24}), Art("wave"), color::white.WithAlpha(0.3f)).object;
            Pulse(wave, 0.15f, dice.Between(2.5f, 4));
        }
    }
}

// A dotted trail, which a paved road covers once it has been opened.
void AddRoad(Object& map, int from, int to) {
    // The first dot lies one spacing from the start and the last one short of the end. Over the
    // 286 between stages 0 and 1 that makes 11 dots, from 24 to 264. Two stages at the same point
    // would get none, so the division by the length never meets a zero.
    constexpr float dotSpacing = 24;
    const Vec2 start = stages[from].at;
    const Vec2 way = stages[to].at - start;
    const float length = glm::length(way);
    for (float along = dotSpacing; along < length; along += dotSpacing) {
        Icon(map, OnMap(start + way * (along / length), {9, 9}), DiscShape(), Color::Hex(0x5A3A24, 0.5f));
    }
    engine::RoundedBox paving = PillShape(Color::Hex(0xFFF0B8));
    paving.radius = 10;
    paving.borderColor = Color::Hex(0xA8682C);
    // The paving is as long as the way and lies on its midpoint, so that after the turn its two
    // ends meet the two stages.
    Object& road = Icon(map, OnMap(start + way / 2.0f, {length, 22}), paving).object;
    // Map points count downwards and angles turn upwards, so y changes its sign. From stage 0 to
    // stage 1 the way is {205, -200}, which gives about 44 degrees, rising to the right.
    road.transform.SetLocalEulerAngles({0, 0, engine::Degrees(std::atan2(-way.y, way.x))});
    // Only the paving carries a StoryLine, so the dots underneath stay whatever becomes of it.
    // `start` is the lower id even where the higher stage lights the lower one, because AddLand
    // passes the pair in that order.
    auto& line = road.Add<StoryLine>();
    line.start = from;
    line.end = to;
}

// The order of the calls is the order of drawing: the sea, the island, the roads, the props, the
// landmarks, then the clouds. The stage buttons and the marker come later still, from
// BuildStoryMap.
void AddLand(Object& map) {
    AddWaves(map);
    Icon(map, Size(islandSize.x, islandSize.y), Art("island"));
    for (int from = 0; from < PanelStory::stageCount; ++from) {
        for (int to = from + 1; to < PanelStory::stageCount; ++to) {
            // Lights is asked in both directions, and each pair is visited once with `to` above
            // `from`, so two stages that light each other still share a single road.
            if (PanelStory::Lights(from, to) || PanelStory::Lights(to, from)) AddRoad(map, from, to);
        }
    }
    for (const Prop& prop : props) Icon(map, OnMap(prop.at, Vec2{prop.size}), Art(prop.sprite));
    for (int id = 0; id < PanelStory::stageCount; ++id) {
        const Stage& stage = stages[id];
        Icon(map, OnMap(stage.at + stage.landmarkOffset, Vec2(IsPlayable(id) ? 172 : 128)), Art(stage.landmark));
    }
    for (const Vec2& at : clouds)
        Pulse(Icon(map, OnMap(at, {240, 110}), Art("cloud"), color::white.WithAlpha(0.9f)).object, 0.03f, 5);
}

// The plate is placed with no width of its own: the label takes the size of its text, and the
// padding adds 18 on either side. The text key goes by the id, so the button that shows 1 has the
// name of stage 0.
void AddNamePlate(Object& stage, int id) {
    constexpr float height = 44;
    engine::LayoutGroup& plate = Row(stage, Bottom(0, -42, 0, height), 0);
    plate.padding = {.left = 18, .right = 18};
    auto& pill = plate.object.Add<engine::Image>();
    pill.sprite = PillShape(color::night.WithAlpha(0.88f));
    Label(plate.object, Size(height), fmt::format("ui/story_name_stage_{}", id), {.size = 26}).sizeToText = true;
}

// Stacks the looks of a stage on one spot: the glow at the back, then the closed button, the
// active one and the done one. The last three have the same size, so a later look covers the
// closed one, which has no field in ButtonStoryStage and is never hidden here.
engine::Button& AddStage(Object& map, int id) {
    // The touch area is the same for the buttons of 96 and of 70, so a small stage is no harder to
    // hit.
    constexpr float touchSize = 100;
    const float size = IsPlayable(id) ? 96 : 70;
    Object& object = Group(map, fmt::format("Stage{}", id), OnMap(stages[id].at, Vec2{touchSize}));
    auto& stage = object.Add<ButtonStoryStage>();
    stage.imageEffect = Icon(object, Size(size * 1.6f), DiscShape(), ShadesOf(Tone::Gold).light);
    Object& closed = Icon(object, Size(size), RoundButtonShape(Tone::Slate)).object;
    Icon(closed, Center(0, 4, size * 0.56f, size * 0.56f), IsPlayable(id) ? glyph::lock : glyph::clock);
    stage.imageActive = Icon(object, Size(size), RoundButtonShape(Tone::Gold));
    Label(stage.imageActive->object, Fill(6, 2, 6, 8), std::to_string(stages[id].number), {.size = size * 0.54f});
    stage.imageDone = Icon(object, Size(size), RoundButtonShape(Tone::Green));
    Icon(stage.imageDone->object, Center(0, 4, size * 0.66f, size * 0.66f), glyph::star);
    // The loop reads the three fields, so it has to follow their assignments. Until one of these
    // looks is switched on, the stage appears closed.
    for (engine::Image* look : {stage.imageEffect.Get(), stage.imageActive.Get(), stage.imageDone.Get()})
        look->object.SetActive(false);

    if (IsPlayable(id)) AddNamePlate(object, id);
    return MakeButton(object);
}

// The clips find what they move by the name "Pin", which AddMarker gives to the child of the
// animated object. Renaming it in one place only would leave the marker still.
std::shared_ptr<engine::AnimatorController> MarkerMotion() {
    using engine::AnimationClip;
    using engine::Ease;
    const auto hover = AnimationClip("Hover", 1.4f).Loop().Move("Pin", {{0, {}}, {0.7f, {0, 10, 0}}}).Share();
    const auto hop = AnimationClip("Hop", 1.0f / 3)
                         .Loop()
                         .Move("Pin", {{0, {}, Ease::InQuad}, {1.0f / 6, {0, 46, 0}, Ease::OutQuad}})
                         .Scale("Pin", {{0, {1.1f, 0.86f, 1}}, {0.1f, {0.96f, 1.06f, 1}}})
                         .Share();
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorLayer& layer = controller->AddLayer();
    // One parameter drives both transitions: set, it leads from hovering to hopping, and cleared,
    // it leads back.
    layer.AddState("Hover", hover).To("Hop").If(PanelStory::walkingParameter);
    layer.AddState("Hop", hop).To("Hover").If(PanelStory::walkingParameter, false);
    return controller;
}

// A pin with the face of the hero who will fight.
void AddMarker(PanelStory& story, Object& map) {
    // The marker's root has no size and stands for a point on the map. The pin's middle is 98
    // above it, and with a height of 135 the pin ends about 30 above the point, clear of the
    // stage's middle.
    story.objectYou = Group(map, "You", Size(0));
    story.animatorYou = story.objectYou->Add<engine::Animator>(MarkerMotion());
    Object& pin = Icon(*story.objectYou, Center(0, 98, 108, 135), Art("pin")).object;
    pin.name = "Pin";
    Object& window = Icon(pin, Top(0, 11, 84, 84), DiscShape(), ShadesOf(Tone::Blue).light).object;
    // Half of the window's 84, which cuts the square face to the round window.
    window.Add<engine::Mask>().radius = 42;
    engine::Image& face = Icon(window, Fill());
    // The ring shares the window's centre, 9 + 44 = 11 + 42, and is 2 wider on each side. Coming
    // after the window, it covers the rim of the mask.
    Icon(pin, Top(0, 9, 88, 88), RingShape(4), color::ink);
    // The hero is looked up at layout and not while the screen is being built, so the face follows
    // the selection saved by then. The callback holds a reference to the image, and hangs on that
    // image's own object.
    WhenLaidOut(face.object, [&face] {
        const UnitType hero = BaseRoamingData::Instance().GetUnitRoamingData().indexUnitSelectBattle;
        // A negative index falls back to the first hero.
        face.sprite = PathConstants::Icon({std::max(static_cast<int>(hero), 0), 1, ItemType::Hero});
    });
}

}  // namespace

void BuildStoryMap(Object& root) {
    auto& story = root.Add<PanelStory>();
    // The page gets no backdrop because the sea below fills the root instead.
    const PageParts page = Page(story, "", {.icon = glyph::story, .backdrop = std::nullopt});
    AddCurrencyBar(page);
    story.textTitle = page.title;
    root.Add<PanelStoryUI>().objectPanelTop = page.header;

    const engine::RoundedBox water{.fill = Color::Hex(0x2FA8DC), .fillBottom = Color::Hex(0x1F7CC4)};
    engine::Image& sea = engine::AddImage(root, "Sea", Fill(), water);
    sea.opaque = true;
    // The sea is created after the page's parts and would cover them, so it moves to the back of
    // the root.
    sea.object.SetSiblingIndex(0);
    Object& map = Group(page.body, "Map", Size(mapSize.x, mapSize.y));
    AddLand(map);
    // The position in buttonStages must equal the stage's id, so the buttons are added in the
    // order of the ids.
    for (int id = 0; id < PanelStory::stageCount; ++id) story.buttonStages.emplace_back(AddStage(map, id));
    AddMarker(story, map);
}

}  // namespace content::menu
