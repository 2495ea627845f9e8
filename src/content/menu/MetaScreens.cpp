// The small screens, and the list of all of them.

#include "content/menu/MetaScreens.h"

#include "content/kit/Kit.h"
#include "engine/runtime/Resources.h"
#include "screens/EmptyPages.h"
#include "screens/dialogs/Dialogs.h"
#include "screens/items/UIItemView.h"
#include "screens/settings/PopupSetting.h"

namespace content {
namespace {

using namespace kit;
using engine::Object;

// Makes the template of a page with nothing to show; the Screen argument decides which component
// goes on the root. The lambda outlives this call and so copies its captures, but of the three
// strings it copies only the pointers. Pass literals, or other text that lives as long as the
// template.
template <class Screen>
engine::Template EmptyPage(const char* title, const char* icon, const char* remark, Tone tone) {
    return [=](Object& root) {
        Object& body = Page(root.Add<Screen>(), title, {.icon = icon, .backdrop = tone}).body;
        Object& card = Panel(body, Center(0, -130, 1060, 400)).object;
        // The emblem stands mostly above the card, from 300 over its top edge to 110 below it,
        // which is why the first label starts at 140.
        Object& emblem = Group(card, "Emblem", Top(0, -300, 460, 410));
        Rays(emblem, Size(820), ShadesOf(tone).light.WithAlpha(0.55f));
        Icon(emblem, Center(0, 3, 330, 330), PillShape(color::night));
        Icon(emblem, Fill(), glyph::wreath);
        // Rays, dark disc, wreath and icon are stacked in this order, and of the four only the
        // icon is made to pulse here.
        Pulse(Icon(emblem, Center(0, 10, 220, 220), icon).object, 0.03f, 2.2f);
        Label(card, TopStrip(140, 90, 50), "ui/empty_title", font::title);
        Label(card, TopStrip(236, 110, 70), remark, {.size = 38, .color = color::muted, .wrap = true});
    };
}

void BuildSettings(Object& root) {
    auto& popup = root.Add<PopupSetting>();
    Object& rows = Column(Popup(popup, {1100, 520}, "ui/settings_title").body, Fill(), 24).object;
    popup.sliderMusic = VolumeRow(rows, "Music", glyph::music, "ui/battle_pause_music");
    popup.sliderSound = VolumeRow(rows, "Sound", glyph::sound, "ui/battle_pause_sound");
}

void BuildVictoryDialog(Object& root) {
    // This dialog and the next are laid out with DialogPanel, and each sets up the canvas on its
    // root before anything is put on it.
    engine::MakeCanvas(root);
    Object& body = DialogPanel(root, {900, 620}, "ui/dialog_victory", Tone::Gold).body;
    Rays(body, Top(0, -70, 460, 460));
    Icon(body, Top(0, 20, 280, 280), glyph::crown);
    root.Add<VictoryDialog>().btnPlayNextLevel =
        TextButton(body, "NextLevel", Bottom(0, 12, 480, 124), "ui/dialog_next_level", Tone::Gold).button;
}

void BuildPickSkillDialog(Object& root) {
    constexpr int offers = 3;
    engine::MakeCanvas(root);
    const PopupParts dialog = DialogPanel(root, {1000, 440}, "ui/dialog_pick_skill");
    Object& row = Row(dialog.body, Fill(), 40).object;
    // Three frames of 240 with gaps of 40 take 800 across a panel of 1000. Each gets its own
    // button component, and nothing here hands them to the dialog.
    for (int i = 0; i < offers; ++i)
        ItemFrame(row, Size(240), glyph::question, Tone::Slate).object.Add<PickSkillButton>();
    // The close button hangs on the panel and not on the body, so it stays out of the row's
    // layout.
    root.Add<PickSkillDialog>().btnClose = CloseButton(dialog.panel).button;
}

void BuildDialogManager(Object& root) {
    // Each dialog's class is paired with the function that builds it, so a new dialog needs an
    // entry here as well as a builder.
    root.Add<MenuManager>().dialogTemplates = {{typeid(VictoryDialog), BuildVictoryDialog},
                                               {typeid(PickSkillDialog), BuildPickSkillDialog}};
}

}  // namespace

void RegisterMetaScreens(engine::Resources& resources) {
    using enum PanelType;
    // The builder is taken by value and moved on, so plain functions and the lambdas from
    // EmptyPage go through the same call.
    const auto add = [&](PanelType type, engine::Template build) {
        resources.AddTemplate(PanelPath(type), std::move(build));
    };
    add(PANEL_STORE, menu::BuildStore);
    add(PANEL_STORY, menu::BuildStoryMap);
    add(POPUP_FIRST_ENCOUNTER, menu::BuildStagePopup);
    add(PANEL_RANK_PRECESS, menu::BuildRankPage);
    add(PANEL_ACHIVEMENT, menu::BuildQuestPage);
    add(POPUP_SETTING, BuildSettings);
    // EmptyPage runs at once and returns the builder, while the functions above are passed on
    // without being called.
    add(PANEL_MAIL, EmptyPage<PanelInbox>("ui/main_mail", glyph::mail, "ui/empty_mail", Tone::Blue));
    add(PANEL_LEADERBOARD,
        EmptyPage<PanelRanking>("ui/main_leaderboard", glyph::leaderboard, "ui/empty_leaderboard", Tone::Violet));
    add(PANEL_FRIEND, EmptyPage<PanelBattlePass>("ui/main_friends", glyph::friends, "ui/empty_friends", Tone::Teal));

    // The pages that use these templates name them by the same constants: the rank page its node,
    // the stage popup its reward cell.
    resources.AddTemplate(menu::rankNodePath, menu::BuildRankNode);
    resources.AddTemplate(menu::adRewardCellPath, [](Object& root) { engine::RectOf(root).object.Add<UIItemView>(); });
    resources.AddTemplate(menu::dialogManagerPath, BuildDialogManager);
}

}  // namespace content
