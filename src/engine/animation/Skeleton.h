#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/runtime/Object.h"

namespace engine {

// The joints below one object, and the pose that is being blended for them. A pose is built layer by layer: mix in
// the layer's clips, oldest first, then close it.
class Skeleton {
public:
    explicit Skeleton(Object& root) : root(root) {}

    // Fades the open layer toward the clip. Joints that the clip does not key fade toward the layers below.
    void MixClip(const ClipPtr& clip, float time, float weight);
    // An empty mask stands for all joints.
    void CloseLayer(float weight, std::span<const std::string> mask = {});
    // Moves the transforms, and starts the next pose from rest.
    void Write();

private:
    struct Local {
        Quat rotation;
        Vec3 offset;
        Vec3 scale{1};

        void MixToward(const Local& other, float weight);
    };
    struct Joint {
        std::string name;
        Ref<Transform> transform;
        Local rest;
        Local below;  // the closed layers
        Local layer;
        JointPose sample;
        bool sampled = false;
        // A channel that no clip has keyed is left to other code.
        bool turns = false;
        bool moves = false;
        bool scales = false;
    };

    const std::vector<std::size_t>& JointsOfTracks(const ClipPtr& clip);
    std::size_t FindOrAddJoint(const std::string& name);
    void Sample(const ClipPtr& clip, float time);

    Object& root;
    std::vector<Joint> joints;
    std::unordered_map<ClipPtr, std::vector<std::size_t>> bindings;
};

}  // namespace engine
