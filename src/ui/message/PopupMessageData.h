#pragma once

#include <string>
#include <vector>

#include "core/BaseItem.h"
#include "engine/runtime/Event.h"

enum class PopupMessageType { NONE = -1, REWARD, YESNO, INFO };

// What the shared message popup shows: ShowPanel(PanelType::POPUP_MESSAGE, PopupMessageData{...}). No button closes
// the popup by itself; its action has to.
struct PopupMessageData {
    PopupMessageType Type = PopupMessageType::REWARD;
    std::string Title{};
    std::string ButtonYesCap{};
    std::string ButtonNoCap{};
    std::string ButtonCap{};  // of INFO's single button
    engine::Action onClickYes{};
    engine::Action onClickNo{};
    engine::Action onClickClose{};
    engine::Action onClosemgs{};  // when a hide that was not forced completes
    std::vector<BaseItem> baseItems{};

    // Titled "REWARD". The action runs on the button and again when the popup has closed.
    static PopupMessageData ForItems(std::vector<BaseItem> baseItems, engine::Action actionClose = {},
                                     PopupMessageType type = PopupMessageType::REWARD);
    void SetDataInfo(std::string title, engine::Action clickClose);
};

// The two messages that most callers want: one button ("OK"), which closes the popup and then runs `afterClose`. The
// back key closes it without. Nothing happens in a scene that has no panel manager.
void ShowInfoMessage(std::string title, engine::Action afterClose = {});
void ShowRewardMessage(std::string title, std::vector<BaseItem> items, engine::Action afterClose = {});
