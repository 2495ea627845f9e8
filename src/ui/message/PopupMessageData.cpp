/*
 * Builds the common messages and passes the closable ones to the panel manager, with a button
 * action that closes the top panel and hands the caller's follow-up to that close.
 */
#include "ui/message/PopupMessageData.h"

#include "ui/panels/UIMenuManager.h"

namespace {

void ShowClosable(PopupMessageData message, engine::Action afterClose) {
    UIMenuManager* manager = UIMenuManager::Instance();
    // The follow-up is dropped here as well, so callers must not depend on it to continue.
    if (!manager) return;
    message.onClickClose = [afterClose = std::move(afterClose)] {
        // The manager is looked up again at the click, not kept from the time the message was
        // shown.
        UIMenuManager::Instance()->CloseTopPanel(false, afterClose);
    };
    manager->ShowPanel(PanelType::POPUP_MESSAGE, std::move(message));
}

}  // namespace

PopupMessageData PopupMessageData::ForItems(std::vector<BaseItem> baseItems, engine::Action actionClose,
                                            PopupMessageType type) {
    // The action is copied into both fields, so it should tolerate running twice.
    return {.Type = type,
            .Title = "REWARD",
            .onClickClose = actionClose,
            .onClosemgs = actionClose,
            .baseItems = std::move(baseItems)};
}

// Changes only these three fields; captions, items and the other actions keep their earlier
// values.
void PopupMessageData::SetDataInfo(std::string title, engine::Action clickClose) {
    Type = PopupMessageType::INFO;
    Title = std::move(title);
    onClickClose = std::move(clickClose);
}

void ShowInfoMessage(std::string title, engine::Action afterClose) {
    ShowClosable({.Type = PopupMessageType::INFO, .Title = std::move(title), .ButtonCap = "OK"}, std::move(afterClose));
}

void ShowRewardMessage(std::string title, std::vector<BaseItem> items, engine::Action afterClose) {
    ShowClosable({.Type = PopupMessageType::REWARD, .Title = std::move(title), .baseItems = std::move(items)},
                 std::move(afterClose));
}
