#pragma once

#include "engine/gui/Sprite.h"
#include "engine/runtime/Object.h"

class IDailyQuest;
class UIItemView;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One row of the quest screen. Claiming its reward hides it.
class DailyQuestUI final : public engine::Component {
public:
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Image> imageIconBG;
    engine::Ref<engine::Button> buttonClaim;  // its object also carries an Image
    engine::Sprite spriteNotClaim;            // the icon's backdrop, before and after the target is reached
    engine::Sprite spriteCanClaim;
    engine::Sprite spriteButtonYellow;
    engine::Sprite spriteButtonGray;
    engine::Ref<engine::Image> imageProgress;  // optional: a bar
    engine::Ref<UIItemView> itemReward;        // optional

    void SetData(IDailyQuest& dailyQuest);

private:
    void OnCreate() override;
    void Claim();

    engine::Ref<IDailyQuest> data;
};
