// What lies over the whole game: the loading covers, and the stand-ins for an ad and for the store's dialog.

#include "content/kit/Kit.h"
#include "content/kit/SharedTemplates.h"
#include "engine/providers/LocalAds.h"
#include "engine/providers/LocalPurchases.h"
#include "screens/loading/PanelLoading.h"

namespace content::kit {
namespace {

using engine::Object;

// It goes through AddImage and not Icon, because Icon switches raycastTarget off and the dimmer
// leaves it as AddImage set it.
void Dimmer(Object& parent, float alpha) {
    engine::AddImage(parent, "Dimmer", Fill(), {}, engine::Color::Hex(0x04050F, alpha));
}

// A ring with a gold arc on it, which is returned.
engine::Image& Dial(Object& parent, const Place& place, float thickness) {
    // The dim ring and the gold one share inset and thickness, so the gold covers the dim exactly
    // and whatever part of the arc is unfilled shows as track.
    Object& dial = Icon(parent, place, PillShape(color::night)).object;
    Icon(dial, Fill(8), RingShape(thickness), color::panel);
    engine::Image& arc = Icon(dial, Fill(8), RingShape(thickness), color::gold);
    // With a radial fill, the caller's fillAmount decides how much of the ring is gold.
    arc.fillMethod = engine::FillMethod::Radial;
    return arc;
}

// The thickness comes from sizeDelta and not from the laid-out size, so the place needs a fixed
// height: 150 gives a ring 19.5 thick.
void Spinner(Object& parent, const Place& place) {
    engine::Image& arc = Dial(parent, place, place.sizeDelta.y * 0.13f);
    arc.fillAmount = 0.3f;
    // Only the arc turns, once in 0.9 seconds; the disc and the dim ring under it stand still.
    Spin(arc.object, -400);
}

// Everything is a share of the place's height, so that must be fixed too. At 500 the rays are 1100
// across, and the icon is 280 and sits 20 off the centre. Rays, wreath and icon are added from
// back to front, and only the icon pulses.
void Crest(Object& parent, const Place& place, const char* icon, engine::Color light) {
    const float size = place.sizeDelta.y;
    Object& crest = Group(parent, "Crest", place);
    Rays(crest, Size(size * 2.2f), light.WithAlpha(0.55f));
    Icon(crest, Fill(), glyph::wreath);
    Pulse(Icon(crest, Center(0, size * 0.04f, size * 0.56f, size * 0.56f), icon).object, 0.025f, 1.6f);
}

}  // namespace

void BuildLoadingCover(Object& root) {
    engine::MakeCanvas(root, order::cover);
    root.Add<PanelLoading>();
    Backdrop(root, Tone::Blue);
    Crest(root, Center(0, 170, 560, 500), glyph::heroes, color::gold);
    Label(root, Center(0, -170, 1200, 220), "HARENA", {.size = 190, .color = color::gold});
    Object& status = Row(root, BottomStrip(70, 80), 22).object;
    Spinner(status, Size(76));
    // The 80 is only a starting width. With sizeToText the label becomes as wide as the translated
    // term, which keeps spinner and text centred as a pair.
    Label(status, Size(80), "ui/loading", {.size = 44}).sizeToText = true;
}

void BuildLoadingSpinner(Object& root) {
    engine::MakeCanvas(root, order::spinner);
    root.Add<PanelLoadingSmall>();
    Object& cover = Group(root, "Spinner");
    Dimmer(cover, 0.5f);
    Spinner(cover, Center(0, 30, 150, 150));
    Label(cover, Center(0, -95, 600, 60), "ui/please_wait", {.size = 40});
    // Only the group is hidden. The root, with its canvas and PanelLoadingSmall, stays active, so
    // showing the cover means activating this one child.
    cover.SetActive(false);
}

void BuildAdPlaceholder(Object& root) {
    engine::MakeCanvas(root, order::provider);
    auto& ad = root.Add<engine::AdPlaceholder>();
    Backdrop(root, Tone::Violet);
    Crest(root, Center(0, 190, 470, 420), glyph::ad, color::gem);
    Label(root, Center(0, -100, 1600, 120), "ui/ad_title", {.size = 88});
    Label(root, Center(0, -205, 1500, 90), "ui/ad_notice", {.size = 38, .color = color::muted, .wrap = true});
    ad.rewardHint = Chip(root, Bottom(0, 90, 900, 76), glyph::gift, "ui/ad_reward_hint").object;

    // The arc is kept as the progress image and, unlike in Spinner, does not turn. That matters
    // because the countdown below is its child and would turn with it.
    ad.imageProgress = Dial(root, TopLeft(40, 32, 130, 130), 14);
    ad.textCountdown = Label(ad.imageProgress->object, Fill(), "", {.size = 60});
    ad.buttonDismiss =
        TextButton(root, "Skip", TopRight(40, 40, 300, 104), "ui/ad_skip", Tone::Slate, glyph::right).button;
}

void BuildPurchaseDialog(Object& root) {
    engine::MakeCanvas(root, order::provider);
    auto& dialog = root.Add<engine::PurchaseDialog>();
    Dimmer(root, 0.4f);
    Object& body = DialogPanel(root, {1080, 660}, "ui/purchase_title", Tone::Green).body;

    // The body is 1000x536: 1080x660 less 40 at the sides and the bottom and 84 under the title.
    // The offer takes the top 280, the notice runs from 296 to 386, and the answers from 408 to
    // 524, so a taller notice soon meets the buttons.
    Object& offer = Panel(body, TopStrip(0, 280, 10), Surface::Well).object;
    dialog.imageProduct = ItemFrame(offer, Left(30, 0, 220, 220), {}, Tone::Violet).icon;
    dialog.textName = Label(offer, TopRight(30, 44, 660, 80), "", {.size = 58, .align = anchor::left});
    dialog.textPrice =
        Label(offer, BottomRight(30, 44, 660, 100), "", {.size = 84, .color = color::gold, .align = anchor::left});
    Label(body, TopStrip(296, 90, 10), "ui/purchase_notice", {.size = 36, .color = color::muted, .wrap = true});

    // Two buttons of 400 and a gap of 36 make 836, which fits the body's 1000.
    Object& answers = Row(body, BottomStrip(12, 116), 36).object;
    dialog.buttonDismiss = TextButton(answers, "Cancel", Size(400, 116), "ui/purchase_cancel", Tone::Slate).button;
    dialog.buttonConfirm = TextButton(answers, "Confirm", Size(400, 116), "ui/purchase_confirm", Tone::Gold).button;
}

}  // namespace content::kit
