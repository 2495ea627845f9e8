#pragma once

#include <vector>

#include "ui/panels/BasePanel.h"

namespace engine {
class Text;
}

// The page shown while the room fills. It counts the seconds and lets avatars appear until the room's limit is
// reached; they are for show, and have nothing to do with the real room. Each avatar takes its picture's own size.
class PanelLoadMap final : public SimpleBaseMenu {
public:
    std::vector<engine::Ref<engine::Image>> imageUsers;  // inactive at rest
    std::vector<engine::Ref<engine::Object>> posUsers;   // where an avatar may stand
    std::vector<engine::Sprite> spriteUsers;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textEstimateTime;
    engine::Ref<engine::Text> textQuantityUser;

    // Whether the current scene shows it: in the battle scene, that the match has not started.
    static bool IsOpen();
    // At once, whatever lies over it.
    static void Close();

    int GetImageUsersShow() const;
    // Nothing happens without a hidden slot and a free spot.
    void ShowImageUser();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ResetTime();
    void ResetFakeUser();
    void ShowCounts();
    engine::Image* GetImageUserHide() const;
    int GetPosRandom();
    engine::Routine IECountTime();
    engine::Routine IEFakeImageUser();

    std::vector<int> posRandom;  // the spots that are taken
    int timeCount = 0;
};
