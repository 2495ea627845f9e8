/*
 * Fills the toast and starts its move, at the end of which it hides itself.
 */
#include "ui/message/PopupNotification.h"

#include "ui/effects/EffectUIManager.h"

void PopupNotification::SetData(NotificationType type, std::string content) {
    textContent->text = std::move(content);
    icon->sprite = type == NotificationType::CLAIMED ? spriteClaim : spriteArchivement;
    // Otherwise the end of the previous move would hide the new toast early.
    moveSequence.Stop();
    moveSequence = StartRoutine(EffectUIManager::Instance().IEMoveEffect(goContent, posStart, posEnd, timeDelayHide,
                                                                         [this] { SetActive(false); }));
}
