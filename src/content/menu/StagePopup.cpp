// The way into a story stage: a view of it on the left, its rewards on the right, and the two ways to play below.

#include "content/kit/Kit.h"
#include "content/maps/Maps.h"
#include "content/menu/MetaScreens.h"
#include "screens/items/UIItemView.h"
#include "screens/story/PopUpFirstEncounter.h"

namespace content::menu {
namespace {

using namespace kit;
using engine::Object;

// The ad button below takes this width and the play button takes that of the shelves, so the row
// of 830 + 20 + 610 = 1460 lines up with what stands above it.
constexpr float viewWidth = 830;
constexpr float viewHeight = 500;
constexpr float shelfWidth = 610;
constexpr float buttonHeight = 164;
constexpr int rewardCells = 4;

void AddView(PopUpFirstEncounter& popup, Object& body) {
    const FrameParts view = PortraitFrame(body, TopLeft(10, 0, viewWidth, viewHeight), {}, Tone::Blue);
    // The popup's id is not set while it is being built, so the picture is chosen at layout. The
    // capture binds to the image itself and not to the local parts, which are gone by then.
    WhenLaidOut(view.object, [&popup, &picture = view.icon] { picture.sprite = StagePicture(popup.id); });
    Object& goal = Icon(view.object, BottomStrip(28, 64, 40), PillShape(color::night.WithAlpha(0.85f))).object;
    Icon(goal, Left(-8, 4, 84, 84), glyph::crown);
    Label(goal, Fill(84, 2, 30, 2), "ui/stage_goal", {.size = 32});
}

UIListItemView& AddShelf(Object& body, float y, const char* heading) {
    Object& shelf = Panel(body, TopRight(10, y, shelfWidth, 242), Surface::Well).object;
    Label(shelf, TopStrip(14, 52, 20), heading, {.size = 36, .color = color::sand, .upperCase = true});
    return RewardRow(shelf, Fill(0, 70, 0, 20), rewardCells, PopUpFirstEncounter::rewardScale);
}

// A window on one cell at a time. It turns only by itself, since what it shows is what the ad gives.
engine::ListView& AddCarousel(Object& button) {
    constexpr float cell = PopUpFirstEncounter::carouselCellSize;
    constexpr float magnification = 1.8f;
    constexpr float snapSpeed = 300;
    // The window is as wide as one magnified cell. The list inside keeps the plain cell size and
    // is scaled as a whole, so its own measures need no correction.
    Object& window = Icon(button, Right(18, 6, cell * magnification, 130), SurfaceShape(Surface::Well)).object;
    engine::ListView& list = engine::AddListView(window, "Carousel", Size(cell), engine::Axis::Horizontal);
    list.transform.SetLocalScale(magnification);
    // After the last cell it goes on to the first, so the turning has no end to run back from.
    list.loop = true;
    list.snapSpeed = snapSpeed;
    // Touches pass through the list to what lies around it, which also keeps a player from
    // dragging it.
    list.object.Add<engine::CanvasGroup>().blocksRaycasts = false;
    return list;
}

void AddAdButton(PopUpFirstEncounter& popup, Object& row) {
    const ButtonParts ad =
        TextButton(row, "AdOffer", Size(viewWidth, buttonHeight), "ui/main_video_ads", Tone::Violet, glyph::ad);
    // The right inset of 210 keeps the words off the carousel. The label ends at 92 of the
    // button's 164, where the hint begins.
    ad.label->GetRect().SetLayout(Fill(136, 16, 210, 72));
    ad.label->style.size = 56;
    Label(ad.object, Fill(136, 92, 210, 28), "ui/stage_ad_hint", {.size = 32, .color = ShadesOf(Tone::Gold).light});
    popup.buttonPlayAds = ad.button;
    popup.scroller = AddCarousel(ad.object);
    popup.adRewardTemplate = adRewardCellPath;

    // A second button on an empty group, made after the rest so that it lies over the carousel and
    // the words.
    Object& touchArea = Group(ad.object, "WatchAd");
    popup.buttonPlayAdsFake = MakeButton(touchArea);
    // MakeButton has to come first, since this asks for a component that must already be there.
    touchArea.Require<BaseButton>().activeEffect = false;
}

}  // namespace

void BuildStagePopup(Object& root) {
    auto& popup = root.Add<PopUpFirstEncounter>();
    const PopupParts frame = Popup(popup, {1560, 824}, "ui/main_story", {.tone = Tone::Red});
    popup.textTitle = frame.title;
    AddView(popup, frame.body);
    popup.rewards = AddShelf(frame.body, 0, "ui/stage_rewards");
    // It starts 16 below the first shelf, and 258 + 242 = 500 ends it level with the view on the
    // left.
    popup.possibleRewards = AddShelf(frame.body, 258, "ui/stage_bonus");

    Object& row = Row(frame.body, BottomStrip(8, buttonHeight), 20).object;
    AddAdButton(popup, row);
    const ButtonParts play =
        TextButton(row, "Play", Size(shelfWidth, buttonHeight), "ui/stage_play", Tone::Gold, glyph::battle);
    Pulse(play.icon->object, 0.07f);
    popup.buttonPlay = play.button;
}

}  // namespace content::menu
