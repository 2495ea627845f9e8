/*
 * Shows one message at a time, taken from a copy of the data it was given. The button handlers are
 * bound once, at creation, and look up their action in that copy at the moment of the click, so a
 * reused popup runs the actions of its latest message. From the start of a hide until the next
 * enable, clicks are ignored.
 */
#include "ui/message/PopupMessage.h"

#include "screens/items/BaseItemUI.h"

namespace {

// By value: the action may put another message in place of the one that holds it.
void Run(engine::Action action) {
    if (action) action();
}

}  // namespace

void PopupMessage::SetData(const std::any& data) {
    const auto* message = std::any_cast<PopupMessageData>(&data);
    if (!message) return;
    MessageData = *message;

    const PopupMessageType type = MessageData.Type;
    buttonYes->object.SetActive(type == PopupMessageType::YESNO);
    buttonNo->object.SetActive(type == PopupMessageType::YESNO);
    // With type NONE none of the three buttons is shown.
    buttonMesClose->object.SetActive(type == PopupMessageType::REWARD || type == PopupMessageType::INFO);
    if (type == PopupMessageType::YESNO) {
        buttonYesCap->text = MessageData.ButtonYesCap;
        buttonNoCap->text = MessageData.ButtonNoCap;
    } else if (type == PopupMessageType::INFO) {
        buttonCap->text = MessageData.ButtonCap;
    }
    for (const auto& [shownWith, decoration] : decorations) decoration->SetActive(shownWith == type);
    ShowItems();
    textTitle->text = MessageData.Title;
}

void PopupMessage::HideAnim(engine::Action callback) {
    // Set before the base call, which with animation type NONE runs the callback at once.
    hiding = true;
    SimpleBasePopup::HideAnim(std::move(callback));
}

void PopupMessage::HandleOnBackKey() { Run(MessageData.onClosemgs); }

void PopupMessage::OnCreate() {
    SimpleBasePopup::OnCreate();
    Bind(*buttonYes, &PopupMessageData::onClickYes);
    Bind(*buttonNo, &PopupMessageData::onClickNo);
    Bind(*buttonMesClose, &PopupMessageData::onClickClose);
}

void PopupMessage::OnEnable() {
    SimpleBasePopup::OnEnable();
    // The popup object is reused, so the flag left by the last hide must be cleared here or its
    // buttons would stay dead.
    hiding = false;
}

void PopupMessage::Bind(engine::Button& button, engine::Action PopupMessageData::*action) {
    button.onClick.Add(this, [this, action] {
        // A double tap must not answer one question twice.
        if (!hiding) Run(MessageData.*action);
    });
}

void PopupMessage::ShowItems() {
    // Other types count as having no items, which hides the slots a previous reward filled. With 3
    // slots and 2 items, slots 0 and 1 are filled and slot 2 is hidden.
    const std::size_t count = MessageData.Type == PopupMessageType::REWARD ? MessageData.baseItems.size() : 0;
    for (std::size_t i = 0; i < itemRewards.size(); ++i) {
        itemRewards[i]->object.SetActive(i < count);
        if (i < count) itemRewards[i]->SetData(MessageData.baseItems[i]);
    }
}
