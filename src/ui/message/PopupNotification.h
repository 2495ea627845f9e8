#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

enum class NotificationType { CLAIMED, ARCHIVEMENT };

// The toast: a text with an icon that drifts from one marker to another and is gone. A new one replaces the last.
class PopupNotification final : public SceneSingleton<PopupNotification> {
public:
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Image> icon;
    engine::Sprite spriteClaim;
    engine::Sprite spriteArchivement;
    float timeDelayHide = 2;  // how long the move takes
    engine::Ref<engine::Object> goContent;
    engine::Ref<engine::RectTransform> posStart;
    engine::Ref<engine::RectTransform> posEnd;

    void SetData(NotificationType type, std::string content);
    void SetActive(bool isActive) { goContent->SetActive(isActive); }

private:
    engine::RoutineHandle moveSequence;
};
