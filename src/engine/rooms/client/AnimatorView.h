#pragma once

#include <vector>

#include "engine/rooms/client/NetworkView.h"

namespace engine {

class Animator;

// Streams an animator's parameters and triggers to the copies of a networked object, so that they are seen to run and
// attack. A change is repeated in the next few packets, which makes up for losses; a trigger still fires once.
class AnimatorView final : public Component, public IObserved {
public:
    // Unless set, the first on the object or below it.
    Ref<Animator> animator;

    NetValues WriteStream() override;
    void ReadStream(const NetValues& values, const StreamInfo& info) override;
};

}  // namespace engine
