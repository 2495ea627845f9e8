#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/heroes/motion/Pose.h"
#include "engine/runtime/Ease.h"

namespace engine {
class AnimationClip;
}

namespace content {

// A clip as it is authored: a few poses, eased into one another. It lasts until its last key.
struct Motion {
    struct Key {
        float time = 0;
        Pose pose;
        engine::Ease ease = engine::Ease::InOutSine;  // of the stretch that ends here
        bool swing = false;                           // that stretch leaves an arc behind the weapons
    };
    struct Event {
        float time = 0;
        std::string name;
    };

    std::vector<Key> keys{Key{}};  // begins in the stance
    std::vector<Event> events;
    bool loop = false;

    // Each of these adds to the end.
    Motion& To(float time, const Pose& pose, engine::Ease ease = engine::Ease::InOutSine);
    Motion& Swing(float time, const Pose& pose, engine::Ease ease = engine::Ease::OutSine);
    Motion& Hold(float time);
    // Winds up, then swings so that the event "Hit" falls in the middle of the stroke.
    Motion& Strike(float hitTime, const Pose& windUp, const Pose& followThrough);
    // Lingers, then goes back to the stance, by the short way if it has been turning.
    Motion& Recover(float time);
    Motion& Raise(float time, std::string event);

    // Begins in a pose other than the stance.
    static Motion From(const Pose& pose) { return {.keys = {{0, pose}}}; }
};

// How one figure moves.
struct Repertoire {
    Pose stance;
    std::map<std::string, Motion> motions;
};

// The joints' local places in the stance. A figure is built so, and its clips are departures from it.
SkeletonPose RestPose(const Repertoire& repertoire, const Physique& physique);
// Solves the named motion frame by frame. Throws when the repertoire lacks it.
engine::AnimationClip Bake(const std::string& name, const Repertoire& repertoire, const Physique& physique);

}  // namespace content
