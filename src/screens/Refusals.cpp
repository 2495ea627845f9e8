#include "screens/Refusals.h"

#include "ui/message/PopupMessageData.h"
#include "ui/panels/UIMenuManager.h"

namespace {

constexpr char acceptance[] = "OK, I'M FINE";

engine::Action CloseThen(engine::Action next = {}) {
    return [next = std::move(next)] { UIMenuManager::Instance()->CloseTopPanel(false, next); };
}

void Show(PopupMessageData message) {
    UIMenuManager::Instance()->ShowPanel(PanelType::POPUP_MESSAGE, std::move(message));
}

}  // namespace

void Refuse(std::string title) {
    Show({.Type = PopupMessageType::INFO,
          .Title = std::move(title),
          .ButtonCap = acceptance,
          .onClickClose = CloseThen()});
}

void OfferToBuy(std::string title, engine::Action buy) {
    Show({.Type = PopupMessageType::YESNO,
          .Title = std::move(title),
          .ButtonYesCap = acceptance,
          .ButtonNoCap = "BUY",
          .onClickYes = CloseThen(),
          .onClickNo = CloseThen(std::move(buy))});
}
