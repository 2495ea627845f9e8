// What the player sees before a match: the load-map screen and the countdown.

#include "battle/StartBattle.h"
#include "content/battle/Battle.h"
#include "content/heroes/Figure.h"
#include "content/hud/Hud.h"
#include "content/kit/Kit.h"
#include "core/Constants.h"
#include "data/DataUtility.h"
#include "engine/runtime/Tween.h"
#include "screens/loading/PanelLoadMap.h"
#include "services/SoundManager.h"

namespace content {
namespace {

using namespace kit;
using engine::Object;
using engine::Vec2;

constexpr int seatCount = 8;
constexpr Vec2 cardSize{206, 330};
constexpr float cardPitch = 226;
constexpr float figureSize = 330;
constexpr float dialSize = 300;
constexpr float dialHeight = 190;

// A tween already running on the element is killed first, so a second call restarts the spring
// instead of competing with the first. OutBack carries the scale a little past toScale before it
// settles, and unscaled time keeps it moving while game time is slowed or stopped.
void Pop(engine::Transform& element, float fromScale, float toScale = 1) {
    engine::KillTweens(element);
    element.SetLocalScale(fromScale);
    engine::TweenScale(element, toScale, 0.35f).SetEase(engine::Ease::OutBack).SetUnscaled();
}

// Springs into view whenever it is shown.
class Arrival final : public engine::Component {
public:
    // OnEnable reads this, so set it before the object is enabled; a later change shows only at
    // the next enabling.
    float restingScale = 1;

private:
    void OnEnable() override {
        Pop(transform, 0.2f * restingScale, restingScale);
        PlayInterfaceSound("tick");
    }
};

// The cards hang in an arc under the dial.
Object& AddCard(Object& parent, int seat) {
    constexpr std::array tones{Tone::Violet, Tone::Teal, Tone::Blue, Tone::Green};
    // Runs from -3.5 to 3.5, which centres the row on x = 0. The square lifts the ends: seat 0
    // lies at x = -791, y = 13.75, and seat 3 at x = -113, y = -166.25.
    const float fromMiddle = static_cast<float>(seat) - (seatCount - 1) / 2.0f;
    const Place place = Center(fromMiddle * cardPitch, -170 + 15 * fromMiddle * fromMiddle, cardSize.x, cardSize.y);
    Object& card = Panel(parent, place, tones[seat % tones.size()]).object;
    Icon(card, Size(190, 260), GlowShape(95), color::white.WithAlpha(0.35f));
    Icon(card, Bottom(0, 26, 160, 44), GlowShape(22), color::ink.WithAlpha(0.55f));
    // Small enough for any hero to cover it.
    Pulse(Label(card, Center(0, 20, 90, 110), "?", {.size = 96, .color = color::sand}).object, 0.08f, 1.4f);
    return card;
}

// Entry n of posUsers and of imageUsers belongs to the same seat. The cards have a loop of their
// own so that the figures follow them all among the page's children and cover them, as a figure is
// wider than its card and reaches over the neighbours.
void AddSeats(PanelLoadMap& page) {
    for (int seat = 0; seat < seatCount; ++seat) page.posUsers.emplace_back(AddCard(page.object, seat));
    for (int seat = 0; seat < seatCount; ++seat) {
        engine::Image& figure = Icon(page.object, Size(figureSize));
        // Goes inactive before it gets its Arrival, so the spring and its sound wait until the
        // figure is shown, by when restingScale is set.
        figure.object.SetActive(false);
        // The page gives a figure its portrait's own size, which this brings down to the card's.
        figure.object.Add<Arrival>().restingScale = figureSize / portraitSide;
        page.imageUsers.emplace_back(figure);
    }
    for (const UnitType type : DataUtility::EnumToList<UnitType>()) {
        if (IsHero(type)) page.spriteUsers.emplace_back("Portraits/" + NameConstants::GetUnit(type));
    }
}

void AddDial(PanelLoadMap& page) {
    Object& dial = Group(page.object, "Dial", Center(0, dialHeight, dialSize, dialSize));
    Icon(dial, Fill(), PillShape(color::night));
    Icon(dial, Fill(12), RingShape(18), color::panel);
    engine::Image& sweep = Icon(dial, Fill(12), RingShape(18), color::gold);
    sweep.fillMethod = engine::FillMethod::Radial;
    // The gold arc covers 28% of the ring, about 101 degrees, and the spin carries it round the
    // track beneath.
    sweep.fillAmount = 0.28f;
    Spin(sweep.object, -220);
    Pulse(Icon(dial, Center(0, 50, 116, 116), glyph::battle).object);
    page.textQuantityUser = Label(dial, Center(0, -52, 200, 92), "", {.size = 80, .color = color::gold});
}

}  // namespace

void BuildLoadMap(Object& root) {
    engine::MakeCanvas(root);
    auto& page = root.Add<PanelLoadMap>();
    page.canEscapeKeyClose = false;
    Backdrop(root, Tone::Orange);
    // Shares the dial's height, so the rays stay centred on the dial if that constant changes.
    Rays(root, Center(0, dialHeight, 1300, 1300), color::gold.WithAlpha(0.45f));
    Ribbon(root, Top(0, 36, 900, 116), "ui/finding_opponents", Tone::Red);
    AddDial(page);
    AddSeats(page);
    AddPrizes(root);

    Object& times = Panel(root, Bottom(0, 40, 900, 110)).object;
    page.textTime = Chip(times, Left(44, 0, 190, 68), glyph::clock).value;
    page.textEstimateTime = Label(times, Right(30, 0, 610, 70), "", {.size = 40, .color = color::muted});
}

void AddCountdown(Object& canvas) {
    Object& root = Group(canvas, "Countdown");
    auto& countdown = root.Add<StartBattle>();
    countdown.posStartCamera = {0, 0.2f, 10};
    engine::Text& text = Label(root, Center(0, 290, 1400, 300), "", {.size = 240, .color = color::gold});
    countdown.textStart = text;
    // Changes only the colour, the scale and the sound, not the wording. A count above zero is
    // white; zero is the start signal, in gold and with its own sound.
    countdown.onCount.Add(&text, [&text](int count) {
        text.color = count > 0 ? color::white : color::gold;
        Pop(text.transform, 1.8f);
        PlayInterfaceSound(count > 0 ? "countdown" : "countdown_go");
    });
}

}  // namespace content
