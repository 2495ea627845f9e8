#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

// Plays clips by name with no state machine, such as those of a picture made of jointed parts. Each track plays one
// clip, and overrides the tracks with lower numbers.
class ClipPlayer final : public Animated {
public:
    std::vector<ClipPtr> clips;

    // From its start. Unless it loops it then holds its last pose. An unknown name is logged as an error.
    void SetAnimation(int track, std::string_view clipName, bool loop);
    // Empty when the track has none.
    std::string_view AnimationName(int track) const;

private:
    struct Playback {
        ClipPtr clip;
        float time = 0;
    };

    void Advance(float seconds) override;
    void Blend(Skeleton& skeleton) const override;

    std::map<int, Playback> tracks;
};

}  // namespace engine
