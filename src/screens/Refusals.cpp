/*
 * Builds the message popups for a refused action and shows them through UIMenuManager. Each
 * button's action closes the top panel and hands it the follow-up, which may be empty.
 */
#include "screens/Refusals.h"

#include "ui/message/PopupMessageData.h"
#include "ui/panels/UIMenuManager.h"

namespace {

engine::Action CloseThen(engine::Action next = {}) {
    return [next = std::move(next)] { UIMenuManager::Instance()->CloseTopPanel(false, next); };
}

void Show(PopupMessageData message) {
    UIMenuManager::Instance()->ShowPanel(PanelType::POPUP_MESSAGE, std::move(message));
}

}  // namespace

void Refuse(std::string title, std::string caption, engine::Action then) {
    Show({.Type = PopupMessageType::INFO,
          .Title = std::move(title),
          .ButtonCap = std::move(caption),
          .onClickClose = CloseThen(std::move(then))});
}

void OfferToBuy(std::string title, engine::Action buy) {
    // The "yes" slot holds the refusal and the "no" slot the purchase, so `buy` belongs to
    // onClickNo.
    Show({.Type = PopupMessageType::YESNO,
          .Title = std::move(title),
          .ButtonYesCap = refusalAccepted,
          .ButtonNoCap = "BUY",
          .onClickYes = CloseThen(),
          .onClickNo = CloseThen(std::move(buy))});
}
