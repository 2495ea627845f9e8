// What the player sees before a match: the load-map screen and the countdown.

#include "battle/StartBattle.h"
#include "content/battle/Battle.h"
#include "content/kit/Kit.h"
#include "core/PathConstants.h"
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
constexpr float seatSize = 190;
constexpr float dialSize = 330;
constexpr Vec2 ringCentre{0, 20};
constexpr Vec2 ringRadii{600, 255};

// Springs into view whenever it is shown.
class PopIn final : public engine::Component {
    void OnEnable() override { Pop(transform, 0.2f); }

public:
    static void Pop(engine::Transform& element, float fromScale) {
        engine::KillTweens(element);
        element.SetLocalScale(fromScale);
        engine::TweenScale(element, 1, 0.35f).SetEase(engine::Ease::OutBack).SetUnscaled();
    }
};

Place SeatPlace(int seat) {
    const float angle = 2 * engine::pi * (static_cast<float>(seat) + 0.5f) / seatCount;
    const Vec2 at = ringCentre + ringRadii * Vec2{std::sin(angle), std::cos(angle)};
    return Center(at.x, at.y, seatSize, seatSize);
}

void AddSeats(PanelLoadMap& page) {
    for (int seat = 0; seat < seatCount; ++seat) {
        Object& spot = Panel(page.object, SeatPlace(seat), Surface::Well).object;
        Pulse(Icon(spot, Fill(48), glyph::survivors, color::muted.WithAlpha(0.3f)).object, 0.08f, 1.4f);
        page.posUsers.emplace_back(spot);
    }
    for (int seat = 0; seat < seatCount; ++seat) {
        engine::Image& slot = Icon(page.object, Size(seatSize - 16));
        slot.fit = engine::ImageFit::Cover;
        slot.object.Add<PopIn>();
        slot.object.SetActive(false);
        page.imageUsers.emplace_back(slot);
    }
    for (const UnitType type : DataUtility::EnumToList<UnitType>()) {
        if (IsHero(type))
            page.spriteUsers.emplace_back(PathConstants::Icon({static_cast<int>(type), 1, ItemType::Hero}));
    }
}

void AddDial(PanelLoadMap& page) {
    Object& dial = Group(page.object, "Dial", Center(ringCentre.x, ringCentre.y, dialSize, dialSize));
    Icon(dial, Fill(), PillShape(color::night));
    Icon(dial, Fill(12), RingShape(18), color::panel);
    engine::Image& sweep = Icon(dial, Fill(12), RingShape(18), color::gold);
    sweep.fillMethod = engine::FillMethod::Radial;
    sweep.fillAmount = 0.28f;
    Spin(sweep.object, -220);
    Pulse(Icon(dial, Center(0, 56, 130, 130), glyph::battle).object);
    page.textQuantityUser = Label(dial, Center(0, -58, 220, 100), "", {.size = 88, .color = color::gold});
}

}  // namespace

void BuildLoadMap(Object& root) {
    engine::MakeCanvas(root);
    auto& page = root.Add<PanelLoadMap>();
    page.canEscapeKeyClose = false;
    Backdrop(root, Tone::Orange);
    Rays(root, Center(ringCentre.x, ringCentre.y, 1100, 1100), color::gold.WithAlpha(0.45f));
    Ribbon(root, Top(0, 36, 900, 116), "ui/finding_opponents", Tone::Red);
    AddDial(page);
    AddSeats(page);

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
    countdown.onCount.Add(&text, [&text](int count) {
        text.color = count > 0 ? color::white : color::gold;
        PopIn::Pop(text.transform, 1.8f);
        PlayInterfaceSound(count > 0 ? "countdown" : "countdown_go");
    });
}

}  // namespace content
