/*
 * Shows the interface kit on one page and one popup, run by the game's own menu manager.
 * BuildKitGallery sets up the managers and registers BuildPage and BuildPopup as templates under
 * the names the manager looks for. BuildPage puts openers for popups and services on the left, and
 * controls, cards and a row of rewards on the right. The rewards stay unset until KitPage receives
 * SetData.
 */
#include "KitGallery.h"

#include "content/kit/Kit.h"
#include "core/EventDispatcher.h"
#include "core/GameSetup.h"
#include "engine/runtime/Resources.h"
#include "screens/items/UIItemView.h"
#include "services/GameIAP.h"
#include "services/ads/AdsManager.h"
#include "ui/message/PopupMessageData.h"
#include "ui/message/PopupNotification.h"
#include "ui/panels/SimpleSlideMenu.h"
#include "ui/panels/UIMenuManager.h"

namespace {

using namespace content::kit;
using engine::Object;

// Used by both the reward popup and the row on the page, so the two show the same eight items.
std::vector<BaseItem> EveryKindOfReward() {
    return {{0, 1200, ItemType::Gem},       {0, 350, ItemType::Cash},   {0, 8, ItemType::HeroExp},
            {1, 6, ItemType::EquipmentExp}, {2, 1, ItemType::Hero},     {4, 1, ItemType::Equipment},
            {0, 2, ItemType::Ticket},       {4, 1, ItemType::BoostItem}};
}

void AskQuestion() {
    // Serves both answers. It asks for the manager when a button is pressed and closes whatever
    // panel is on top by then.
    const auto close = [] { UIMenuManager::Instance()->CloseTopPanel(); };
    UIMenuManager::Instance()->ShowPanel(PanelType::POPUP_MESSAGE, PopupMessageData{.Type = PopupMessageType::YESNO,
                                                                                    .Title = "NOT ENOUGH CASH!",
                                                                                    .ButtonYesCap = "OK, I'M FINE",
                                                                                    .ButtonNoCap = "BUY",
                                                                                    .onClickYes = close,
                                                                                    .onClickNo = close});
}

void AddOpeners(Object& side) {
    Object& grid = Grid(side, Fill(), 2, 26).object;
    const auto add = [&](const char* name, const char* icon, engine::Action open) {
        engine::Button& button = MenuButton(grid, name, Size(190, 150), icon, name).button;
        // The action was taken by value and is moved into the button, which is also given as the
        // owner of the listener.
        button.onClick.Add(&button, std::move(open));
    };
    add("Info", glyph::mail, [] { ShowInfoMessage("Check your internet connection!"); });
    add("Question", glyph::quests, AskQuestion);
    add("Rewards", glyph::gift, [] { ShowRewardMessage("REWARD", EveryKindOfReward()); });
    add("Notice", glyph::leaderboard, [] {
        PopupNotification::Instance()->SetData(NotificationType::ARCHIVEMENT, "Win more cups to claim this reward.");
    });
    add("Video", glyph::ad, [] { AdsManager::Instance().ShowRewardedAd({}); });
    add("Purchase", glyph::store,
        [] { GameIAP::Instance().Purchase(engine::GetPurchaseProvider().GetProduct("gem_pack_999"), "gallery"); });
    // Opens KitPopup, because BuildKitGallery puts that template first for this type.
    add("Popup", glyph::settings, [] { UIMenuManager::Instance()->ShowPanel(PanelType::POPUP_SETTING); });
    add("Heroes", glyph::heroes, [] {});
}

void AddControls(Object& column) {
    Object& tabs = Row(column, Size(1320, 96), 16).object;
    // Selected by hand, so that both looks of a tab can be seen next to each other.
    Tab(tabs, "Heroes", Size(380, 96), "ui/main_character", glyph::heroes).selected.SetActive(true);
    Tab(tabs, "Equipment", Size(380, 96), "ui/main_equipment", glyph::equipment);
    TextInput(tabs, "Name", Size(480, 96), "Your name");

    // The five buttons are 440 + 260 + 200 + 220 + 100 = 1220 wide, which leaves 100 of the row's
    // 1320 for the gaps. A wider button has to fit into that.
    Object& buttons = Row(column, Size(1320, 136), 18).object;
    TextButton(buttons, "Battle", Size(440, 136), "ui/start_battle", Tone::Gold, glyph::battle);
    // The price is no argument of PriceButton, so it is written into the label that comes back.
    PriceButton(buttons, "Upgrade", Size(260, 136), glyph::cash, "ui/equipment_button_upgrade").label->text = "240";
    PriceButton(buttons, "Buy", Size(200, 100), glyph::gem, {}, Tone::Violet).label->text = "30";
    TextButton(buttons, "Claim", Size(220, 100), "ui/main_button_claim").button.interactable = false;
    // The negative offsets push the tag out over the button's corner.
    Tag(IconButton(buttons, "Pause", Size(100), glyph::pause).object, TopRight(-16, -16, 48, 48), "3");
}

void AddCards(Object& column) {
    // The cards take 560 + 200 + 500 = 1260 of the 1320, which leaves 60 for the gaps.
    Object& cards = Row(column, Size(1320, 250), 20).object;
    Object& stats = Panel(cards, Size(560, 250), Surface::Card).object;
    Heading(stats, TopStrip(14, 56, 24), "ui/table_table_right_title");
    const BarParts bar = Bar(stats, TopStrip(84, 48, 24), Tone::Blue);
    // Has to agree with the label by hand: 450 of 1000 is 0.45.
    bar.fill.fillAmount = 0.45f;
    bar.label.text = "450 / 1000";
    // Lies beneath the blue fill, so green shows just between 0.45 and 0.7.
    BarUnderFill(bar, Tone::Green).fillAmount = 0.7f;
    Amount(stats, BottomLeft(24, 32, 240, 60), glyph::cup, "+ 50", anchor::left);
    Amount(stats, BottomRight(24, 32, 240, 60), glyph::skull, "3", anchor::right);

    Object& hero = PortraitFrame(cards, Size(200), "Icons/avatar_samnite", Tone::Red).object;
    // A negative margin makes the selection reach 8 beyond the portrait on each side.
    Icon(hero, Fill(-8), SelectionShape(32));
    Label(Panel(cards, Size(500, 250), Tone::Teal).object, Fill(28), "ui/equipment_item_description_0",
          font::paragraph);
}

// Fills its row of rewards once the scene runs.
class KitPage final : public SimpleSlideMenu {
public:
    // Set by BuildPage, which has to happen before SetData uses it.
    engine::Ref<UIListItemView> rewards;
    // Shared by the row that BuildPage lays out and the items that SetData puts into it; with two
    // different values the items would not fit their row.
    static constexpr float rewardScale = 0.6f;

    // Ignores the data passed in, as the page brings its own rewards.
    void SetData(const std::any&) override { rewards->SetData(EveryKindOfReward(), rewardScale, true); }
};

void BuildPage(Object& root) {
    auto& screen = root.Add<KitPage>();
    screen.canEscapeKeyClose = false;
    const PageParts page = Page(screen, "ui/main_store", {.icon = glyph::store});
    Object& currencies = Row(page.header, Right(32, 5, 0, 64), 36).object;
    Chip(currencies, Size(260, 64), glyph::gem, "1200");
    Chip(currencies, Size(260, 64), glyph::cash, "48350");

    // Set before AddOpeners, which is given the object behind it. The strip is 420 wide and the
    // panel beside it starts at 452, so 32 remain between them.
    screen.slideLeft = engine::RectOf(Group(page.body, "Openers", LeftStrip(0, 420)));
    AddOpeners(screen.slideLeft->object);
    Object& column = Column(Panel(page.body, Fill(452, 0, 0, 0)).object, Fill(), 36).object;
    AddControls(column);
    AddCards(column);
    screen.rewards = RewardRow(Panel(column, Size(1320, 190), Surface::Well).object, Fill(), 8, KitPage::rewardScale);
}

void BuildPopup(Object& root) {
    Object& body = Popup(root.Add<SimpleBasePopup>(), {1000, 520}, "ui/battle_pause_title").body;
    Object& well = Panel(body, TopStrip(0, 230), Surface::Well).object;
    Icon(well, TopLeft(36, 26, 76, 76), glyph::sound);
    // The well is 230 high. This slider covers 18 to 110 from the top and the other one the same
    // from the bottom, which leaves 10 between them.
    SliderBar(well, "Sound", TopRight(48, 18, 720, 92)).SetValue(0.7f);
    Icon(well, BottomLeft(36, 26, 76, 76), glyph::music);
    SliderBar(well, "Music", BottomRight(48, 18, 720, 92)).SetValue(0.3f);
    TextButton(body, "Leave", BottomLeft(0, 12, 440, 116), "ui/battle_pause_button_leave_match", Tone::Red);
    TextButton(body, "Continue", BottomRight(0, 12, 440, 116), "ui/battle_pause_button_continue", Tone::Gold);
}

}  // namespace

void BuildKitGallery(engine::Scene& scene) {
    scene.Create("EventDispatcher").Add<EventDispatcher>();
    scene.Create("GameSetup").Add<GameSetup>();

    UIMenuManager& manager = AddSceneInterface(PanelType::MAIN_MENU);
    // Replaces the whole list of menus, so the kit page is the one menu the manager knows.
    manager.panelBaseData.menuTemplates = {{PanelType::MAIN_MENU, "KitPage"}};
    // Inserted in front, so that a search from the start meets it before any other entry for the
    // settings popup. The other dialogs are kept, since the openers show some of them.
    manager.panelBaseData.dialogTemplates.insert(manager.panelBaseData.dialogTemplates.begin(),
                                                 {PanelType::POPUP_SETTING, "KitPopup"});
    // The key is the manager's path plus the name listed above; if the two names differ, the panel
    // cannot be found.
    engine::GetResources().AddTemplate(manager.panelBaseData.path + "KitPage", BuildPage);
    engine::GetResources().AddTemplate(manager.panelBaseData.path + "KitPopup", BuildPopup);
}
