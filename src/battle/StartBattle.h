#pragma once

#include "engine/runtime/Object.h"

namespace engine {
class Text;
}

// The countdown. Once the load-map screen has closed it holds the game still and counts in real time, while the camera
// glides in from its opening view. Then it tells the canvas that the match begins, and deactivates its object.
class StartBattle final : public engine::Component {
public:
    static constexpr char namePauseBattle[] = "start battle";

    engine::Ref<engine::Text> textStart;
    float timeStart = 3;          // the starting word stays for one second more
    engine::Vec3 posStartCamera;  // the camera's offset as the count begins
    engine::Event<int> onCount;   // with each number as it appears, and with 0 for the starting word

private:
    void OnEnable() override;
    engine::Routine DelayWaitingInit();
    engine::Routine UpdateTime();
    void Show(int count);
    void Finish();
};
