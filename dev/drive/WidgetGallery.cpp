/*
 * Lays a canvas with samples of the GUI's widgets over the scene that BuildGallery makes. Small
 * helpers turn a colour and a layout into panels, buttons and bars, and the Add functions for
 * texts, controls and images fill the left page with them. The list on the right gets its rows on
 * demand: NumberedRows answers the ListView's questions and takes each cell from the template that
 * BuildRow builds.
 */
#include "WidgetGallery.h"

#include "Gallery.h"
#include "content/kit/Theme.h"
#include "engine/gui/GuiBuilder.h"
#include "engine/runtime/Resources.h"

using namespace engine;

namespace {

// The interface's own colours, so that the widgets look as they do in the game.
using content::kit::color::danger;
using content::kit::color::gem;
using content::kit::color::go;
using content::kit::color::gold;
using content::kit::color::night;
using content::kit::color::panel;

constexpr const char* rowTemplate = "Gallery/Row";
constexpr RoundedBox well{.radius = RoundedBox::round, .fill = night};

// Places by the distance right and down from the parent's top left corner. The layout's own y
// points up, hence the minus: FromTop(30, 120, size) is at {30, -120}.
RectLayout FromTop(float x, float y, Vec2 size) { return RectLayout::At(anchor::topLeft, {x, -y}, size); }

// A raised box in shades of one colour: lighter at the top, darker at the bottom, darkest on the
// lip. Gloss and shadow grow with the lip, so a lip of 10 gives a gloss of 16 and a shadow drop of
// 5.
RoundedBox Thick(Color color, float radius, float lip) {
    return {.radius = radius,
            .fill = color.Shaded(1.12f),
            .fillBottom = color.Shaded(0.92f),
            .border = 4,
            .borderColor = night,
            .lip = lip,
            .lipColor = color.Shaded(0.62f),
            .gloss = 1.6f * lip,
            .shadowDrop = lip / 2};
}

Object& AddPanel(Object& canvas, const char* name, const RectLayout& layout) {
    const RoundedBox box{.radius = 32,
                         .fill = panel.Shaded(1.2f),
                         .fillBottom = panel,
                         .border = 5,
                         .borderColor = night,
                         .shadowDrop = 10,
                         .shadowBlur = 10};
    return AddImage(canvas, name, layout, box).object;
}

Button& AddCaptionedButton(Object& parent, const char* caption, const RectLayout& layout, Color color, float textSize) {
    Button& button = AddButton(parent, caption, layout, Thick(color, 24, 10));
    // The last inset equals the lip of 10 passed to Thick, so the caption is centred on the
    // button's face and not on face and lip together.
    AddText(button.object, "Caption", RectLayout::Fill({16, 0, 16, 10}), caption,
            {.size = textSize, .minSize = 26, .weight = FontWeight::Black});
    return button;
}

// Returns the coloured fill and not the well around it, since the fill's amount is what a caller
// changes. The amount is a share of the width, from 0 to 1. The inset of 4 leaves a rim of the
// well visible.
Image& AddBar(Object& parent, const RectLayout& layout, Color color, float amount) {
    Image& bar =
        AddImage(AddImage(parent, "Bar", layout, well).object, "Fill", RectLayout::Fill(Insets::All(4)),
                 RoundedBox{.radius = RoundedBox::round, .fill = color, .fillBottom = color.Shaded(0.8f), .gloss = 6});
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillAmount = amount;
    return bar;
}

// Sits on the same object as the ListView, which Require looks up at the start, and serves as its
// delegate.
class NumberedRows final : public Component, public ListViewDelegate {
    void OnStart() override { object.Require<ListView>().SetDelegate(this); }
    // Far more than fit: a row takes 96 and a spacing of 12, so fewer than five show in the
    // panel's inner height of 510.
    int GetNumberOfCells(ListView&) override { return 500; }
    float GetCellViewSize(ListView&, int) override { return 96; }
    ListCell& GetCellView(ListView& scroller, int dataIndex, int) override {
        ListCell& cell = scroller.GetCellView(rowTemplate);
        // Set on each request, because the template's own caption is just "Row" and the cell
        // doesn't know its index.
        cell.object.GetInChildren<Text>()->text = "Row " + std::to_string(dataIndex);
        return cell;
    }
};

// The ListCell goes on the root, with the button below it, because GetCellView starts from the
// cell's object and searches its children for the text.
void BuildRow(Object& cell) {
    cell.Add<ListCell>();
    Object& row = AddCaptionedButton(cell, "Row", RectLayout::Fill(), gem.Shaded(0.8f), 40).object;
    AddImage(row, "Icon", RectLayout::At(anchor::left, {16, 4}, {64, 64}), "Icons/cup");
}

void AddTexts(Object& page) {
    AddText(page, "Title", FromTop(24, 24, {512, 90}), "Đấu trường cổ",
            {.size = 72, .minSize = 40, .weight = FontWeight::Black, .upperCase = true}, gold);
    AddText(page, "Vietnamese", FromTop(30, 120, {500, 130}),
            "Gây <color=yellow>120%</color> sát thương và làm chậm kẻ địch trong 3 giây. Hồi phục ẤỄỢỪ.",
            {.size = 32, .alignment = anchor::topLeft, .wrap = true, .markup = true, .lineHeight = 1.25f});
    AddText(page, "Smallest", FromTop(30, 255, {500, 70}),
            "Plain small text: Victory awaits, brave Titan! AVATAR 0123456789",
            {.size = 26, .weight = FontWeight::Medium, .alignment = anchor::topLeft, .wrap = true})
        .outline = {0, 0};
}

void AddControls(Object& page) {
    AddInputField(AddImage(page, "Well", FromTop(30, 340, {500, 90}), well).object, "Name",
                  RectLayout::Fill({.left = 24, .right = 24}), "Your name", {.size = 44});

    Slider& slider = AddElement(page, "Slider", FromTop(60, 440, {440, 90})).Add<Slider>();
    // The bar starts at 0 because SetValue below decides what it shows. That call comes last, when
    // both fill and handle are in place.
    slider.fill = AddBar(slider.object, RectLayout::At(anchor::center, {}, {440, 36}), go, 0);
    const RectLayout knob = RectLayout::CenteredAt(anchor::left, {}, {64, 64});
    slider.handle = AddImage(slider.object, "Handle", knob, Thick(gold, RoundedBox::round, 6)).GetRect();
    slider.SetValue(0.6f);

    AddCaptionedButton(page, "UPGRADE NOW", FromTop(30, 540, {240, 100}), go, 44);
    AddCaptionedButton(page, "LOCKED", FromTop(290, 540, {240, 100}), danger, 44).interactable = false;
}

void AddImages(Object& page) {
    // Four images of 112 and three gaps of 12 make 484, which fits the width of 500. The eight
    // samples fill two lines, 236 high.
    LayoutGroup& grid = AddLayoutGroup(page, "Images", FromTop(30, 660, {500, 260}), Axis::Horizontal, 12);
    grid.childrenPerLine = 4;
    grid.lineSpacing = 12;
    const auto add = [&](const char* name, const char* sprite) -> Image& {
        // The position is left at zero, as the layout group arranges its children.
        return AddImage(grid.object, name, FromTop(0, 0, {112, 112}), sprite);
    };
    const char* icon = "Icons/Skills/ChaserSkill2";
    add("Plain", icon);
    add("Grey", icon).material = ImageMaterial::Grey;
    add("Additive", icon).material = ImageMaterial::Additive;
    add("Turned", "Icons/cup").transform.SetLocalEulerAngles({0, 0, 20});
    for (const FillMethod method : {FillMethod::Radial, FillMethod::Vertical}) {
        Image& filled = add("Filled", icon);
        filled.fillMethod = method;
        filled.fillAmount = 0.65f;
    }
    Image& sliced = add("Sliced", "Icons/ticket");
    sliced.slices = Insets::All(40);
    Object& porthole = AddElement(grid.object, "Porthole", FromTop(0, 0, {112, 112}));
    porthole.Add<Mask>().radius = RoundedBox::round;
    // The negative inset makes the picture 132 wide in a porthole of 112, so the round mask has
    // something to cut off on every side.
    AddImage(porthole, "Masked", RectLayout::Fill(Insets::All(-10)), "Icons/avatar_samnite");
}

void AddHealthBar(Scene& scene) {
    Object& bar = scene.Create("Health bar");
    MakeWorldCanvas(bar, {170, 28});
    bar.transform.SetPosition({0, 2.8f, 0});
    AddBar(bar, RectLayout::Fill(), go, 0.7f);
    AddText(bar, "Player", RectLayout::At(anchor::top, {0, 36}, {300, 34}), "Samnite", {.size = 28});
}

}  // namespace

void BuildWidgetGallery(Scene& scene) {
    BuildGallery(scene);
    AddHealthBar(scene);
    // The name must be known before the list asks for its first cell.
    GetResources().AddTemplate(rowTemplate, BuildRow);
    Object& canvas = MakeCanvas(scene.Create("Widgets")).object;

    Object& page = AddPanel(canvas, "Page", RectLayout::At(anchor::left, {40, 0}, {560, 950}));
    AddTexts(page);
    AddControls(page);
    AddImages(page);

    Object& side = AddPanel(canvas, "Side", RectLayout::At(anchor::topRight, {-40, -65}, {420, 520}));
    ListView& list = AddListView(side, "List", RectLayout::Fill({24, 5, 24, 5}), Axis::Vertical);
    list.spacing = 12;
    list.padding = {.top = 20, .bottom = 20};
    list.object.Add<NumberedRows>();

    AddCaptionedButton(canvas, "BATTLE", RectLayout::At(anchor::bottomRight, {-40, 65}, {420, 160}), gold, 88);
    AddImage(
        canvas, "Ring", RectLayout::At(anchor::bottom, {-140, 65}, {240, 240}),
        RoundedBox{
            .radius = RoundedBox::round, .fill = night.WithAlpha(0.3f), .border = 8, .borderColor = {1, 1, 1, 0.7f}});
    // The feather of 120 is half the size of 240, so the glow fades all the way from its middle to
    // its edge.
    AddImage(canvas, "Glow", RectLayout::At(anchor::bottom, {140, 65}, {240, 240}),
             RoundedBox{.radius = RoundedBox::round, .fill = gem, .feather = 120});
}
