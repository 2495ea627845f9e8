/*
 * Spreads queued input over frames, so that code that looks once a frame sees both the press and
 * the release of a quick tap. BeginFrame clears what belongs to the last frame, then applies
 * changes in order until an Apply returns false. That change and those behind it wait for the next
 * frame, which keeps their order.
 */
#include "engine/runtime/Input.h"

#include "engine/runtime/App.h"

namespace engine {

void Input::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    pointerMoveX = 0;
    wheel = {};
    typed.clear();
    changed.reset();
    struck.reset();
    while (!queue.empty() && std::visit([this](const auto& change) { return Apply(change); }, queue.front())) {
        queue.pop_front();
    }
}

bool Input::Apply(const Touch& change) {
    const auto touch = std::ranges::find(touches, change.finger, &Touch::finger);
    if (touch != touches.end()) {
        // A touch shows Began or Ended for a whole frame, so its next change has to wait.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
        // Several moves in one frame add up: 3 and then 4 to the right make a delta of 7.
        const Vec2 move = change.position - touch->position;
        pointerMoveX += move.x;
        *touch = {change.finger, change.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved,
                  change.position, touch->delta + move};
    } else if (change.phase == TouchPhase::Began) {
        touches.push_back(change);
        usedKeysOrMouse |= change.finger == mouseFinger;
    } else {
        pointerMoveX += change.position.x - pointer.x;
    }
    pointer = change.position;
    return true;
}

bool Input::Apply(KeyChange change) {
    const int key = static_cast<int>(change.key);
    // A key changes state at most once a frame.
    if (changed[key]) return false;
    changed[key] = held[key] != change.down;
    held[key] = change.down;
    // A repeated press of a held key sets struck but not changed.
    struck[key] = struck[key] || change.down;
    usedKeysOrMouse |= change.key != Key::Escape;  // a phone has a back key too
    return true;
}

bool Input::Apply(const std::string& text) {
    typed += text;
    return true;
}

bool Input::Apply(Vec2 notches) {
    wheel += notches;
    return true;
}

Input& GetInput() { return App::Current().input; }

}  // namespace engine
