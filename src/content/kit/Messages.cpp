// The message popup and the toast.

#include "content/kit/Kit.h"
#include "content/kit/SharedTemplates.h"
#include "screens/items/BaseItemUI.h"
#include "services/SoundManager.h"
#include "ui/message/PopupMessage.h"
#include "ui/message/PopupNotification.h"

namespace content::kit {
namespace {

using engine::Object;

constexpr float messageWidth = 1080;
// Five widgets of 176 with gaps of 14 take 936 of the shelf's 980 units. There must be at least
// two, because the shelf looks at the second one.
constexpr int rewardWidgets = 5;

// Sounds whenever its object is shown.
class Chime final : public engine::Component {
public:
    explicit Chime(std::string sound) : sound(std::move(sound)) {}

private:
    void OnEnable() override { PlayInterfaceSound(sound); }

    std::string sound;
};

// Files an element under the message type it belongs to and hides it. A type may have several:
// REWARD gets the rays, an emblem and the shelf. Returning the element lets a caller wrap the call
// around its creation.
Object& Decoration(PopupMessage& popup, PopupMessageType type, Object& element) {
    popup.decorations.emplace(type, element);
    element.SetActive(false);
    return element;
}

// A picture in a wreath, astride the panel's top edge.
void AddEmblem(PopupMessage& popup, Object& panel, PopupMessageType type, const char* icon, const char* sound) {
    // Of the 268 units of height, 150 stand above the panel's edge and 118 reach into it. The
    // column's top padding has to stay larger than that.
    Object& emblem = Decoration(popup, type, Group(panel, "Emblem", Top(0, -150, 300, 268)));
    Icon(emblem, Center(0, 2, 216, 216), PillShape(color::night));
    Icon(emblem, Fill(), glyph::wreath);
    Pulse(Icon(emblem, Center(0, 6, 146, 146), icon).object, 0.03f, 1.8f);
    // Added after Decoration has switched the emblem off, so that building the popup makes no
    // sound.
    emblem.Add<Chime>(sound);
}

void AddRewardShelf(PopupMessage& popup, Object& column) {
    Object& shelf = Panel(column, Size(messageWidth - 100, 250), Surface::Well).object;
    Decoration(popup, PopupMessageType::REWARD, shelf);
    Object& window = Group(shelf, "Window");
    // Clips the 900-unit rays to the shelf, with the same corner radius. The rewards hang on the
    // shelf itself, outside this mask.
    window.Add<engine::Mask>().radius = SurfaceShape(Surface::Well).radius;
    Rays(window, Size(900), color::gold.WithAlpha(0.6f));
    Object& row = Row(shelf, Fill(), 14).object;
    for (int i = 0; i < rewardWidgets; ++i) popup.itemRewards.emplace_back(SmallReward(row, Size(176)));
    // A hidden second widget means a lone reward, so rewards have to be filled in from the first.
    // The row then grows to 1.28, which makes 176 about 225 and still fits the shelf's 250. The
    // captured objects are the shelf's own descendants.
    WhenLaidOut(shelf, [&row, &second = popup.itemRewards[1]->object] {
        constexpr float loneRewardScale = 1.28f;
        row.transform.SetLocalScale(second.IsActive() ? 1 : loneRewardScale);
    });
}

// The row has width for Yes and No together, 876 of 1080 units, or for OK alone; all three would
// need 1332. Yes and No start without a caption, while OK has a default one.
void AddAnswers(PopupMessage& popup, Object& column) {
    Object& row = Row(column, Size(messageWidth, 116), 36).object;
    const Place place = Size(420, 116);
    const ButtonParts yes = TextButton(row, "Yes", place, "", Tone::Blue);
    const ButtonParts no = TextButton(row, "No", place, "", Tone::Gold);
    const ButtonParts close = TextButton(row, "OK", place, "ui/button_ok", Tone::Gold);
    popup.buttonYes = yes.button;
    popup.buttonYesCap = yes.label;
    popup.buttonNo = no.button;
    popup.buttonNoCap = no.label;
    popup.buttonMesClose = close.button;
    popup.buttonCap = close.label;
}

}  // namespace

// The order of the column's children is the order on screen: title, reward shelf, answers. Emblems
// hang on the panel instead, so they take no space in the column and follow the panel's top edge
// as it grows.
void BuildMessagePopup(Object& root) {
    auto& popup = root.Add<PopupMessage>();
    Object& content = BarePopup(popup);
    Decoration(popup, PopupMessageType::REWARD, Rays(content, Center(0, 280, 1000, 1000)));

    // The column is as high as the message needs, and the panel behind it follows.
    Object& panel = GildedPanel(content, Center(0, -40, messageWidth, 0));
    engine::LayoutGroup& column = Column(panel, Size(messageWidth, 0), 36);
    // The 140 at the top keeps the title 22 units clear of the emblem.
    column.padding = {.top = 140, .bottom = 62};
    WhenLaidOut(panel, [&panel, &column] {
        // Brings the column up to date before its size is read; otherwise the panel would take the
        // height of the previous message.
        column.UpdateLayout();
        engine::RectOf(panel).SetSize(column.GetRect().Size());
    });
    AddEmblem(popup, panel, PopupMessageType::REWARD, glyph::gift, "reward");
    AddEmblem(popup, panel, PopupMessageType::YESNO, glyph::question, "popup");
    AddEmblem(popup, panel, PopupMessageType::INFO, glyph::info, "popup");

    popup.textTitle = Label(column.object, Size(messageWidth - 140, 0), "", {.size = 58, .wrap = true});
    popup.textTitle->style.weight = engine::FontWeight::Black;
    // The label is created with a height of 0 and gets its real one from the wrapped text.
    popup.textTitle->sizeToText = true;
    AddRewardShelf(popup, column.object);
    AddAnswers(popup, column.object);
}

void BuildToast(Object& root) {
    engine::MakeCanvas(root, order::toast);
    auto& toast = root.Add<PopupNotification>();
    constexpr engine::Vec2 size{1040, 104};
    // Start and End are empty markers of the toast's size, 160 units apart. Start has to exist
    // before the content is made, since the content copies its layout.
    toast.posStart = engine::RectOf(Group(root, "Start", Center(0, 130, size.x, size.y)));
    toast.posEnd = engine::RectOf(Group(root, "End", Center(0, 290, size.x, size.y)));
    toast.spriteClaim = glyph::gift;
    toast.spriteArchivement = glyph::cup;

    engine::RoundedBox pill = PillShape(color::night.WithAlpha(0.96f));
    pill.borderColor = color::gold;
    pill.shadowDrop = 8;
    pill.shadowBlur = 16;
    Object& content = Icon(root, toast.posStart->Layout(), pill).object;
    content.name = "Toast";
    toast.goContent = content;
    toast.icon = Icon(content, Left(-6, 6, 128, 128));
    // The icon ends 122 units from the left, so a margin of 136 leaves a gap of 14 before the
    // text.
    toast.textContent = Label(content, Fill(136, 6, 48, 6), "", {.size = 42});
    content.SetActive(false);
}

}  // namespace content::kit
