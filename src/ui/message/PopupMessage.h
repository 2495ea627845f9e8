#pragma once

#include <map>
#include <vector>

#include "engine/gui/Text.h"
#include "ui/message/PopupMessageData.h"
#include "ui/panels/BasePanel.h"

class BaseItemUI;

// The one popup for rewards, questions and plain information.
class PopupMessage final : public SimpleBasePopup {
public:
    engine::Ref<engine::Button> buttonYes;
    engine::Ref<engine::Button> buttonNo;
    engine::Ref<engine::Button> buttonMesClose;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> buttonYesCap;
    engine::Ref<engine::Text> buttonNoCap;
    engine::Ref<engine::Text> buttonCap;
    std::vector<engine::Ref<BaseItemUI>> itemRewards;  // items beyond their number are not shown
    // What is shown only with messages of one type.
    std::multimap<PopupMessageType, engine::Ref<engine::Object>> decorations;
    PopupMessageData MessageData;

    // Anything but a PopupMessageData leaves the message as it was.
    void SetData(const std::any& data) override;
    void HideAnim(engine::Action callback) override;
    void HandleOnBackKey() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Bind(engine::Button& button, engine::Action PopupMessageData::*action);
    void ShowItems();

    bool hiding = false;
};
