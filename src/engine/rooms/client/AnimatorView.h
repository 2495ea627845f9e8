#pragma once

#include <vector>

#include "engine/animation/NameHash.h"
#include "engine/rooms/client/NetworkView.h"

namespace engine {

class Animator;

// Streams the listed parameters of an animator to the copies of a networked object, so that they are seen to run and
// attack. Lost packets are made up for: the bools are in every packet, and any other change is in the next few.
//     root.Add<AnimatorView>().Bool("Run").Float("AttackSpeed", 0, 10).Trigger("Attack1Trigger");
class AnimatorView final : public NetworkBehaviour, public IObserved {
public:
    // Unless set, the first on the object or below it.
    Ref<Animator> animator;

    // At most 31.
    AnimatorView& Bool(NameHash name);
    // Also for an integer. A copy takes no value outside the range.
    AnimatorView& Float(NameHash name, float least, float most);
    // It fires once on a copy, however many packets tell of it.
    AnimatorView& Trigger(NameHash name);

    NetValues WriteStream() override;
    void ReadStream(const NetValues& values, const StreamInfo& info) override;

private:
    struct Parameter {
        NameHash name;
        // As it travels. A float's value; for a trigger how often it has been set, or false once it is taken back.
        NetValue state;
        bool isTrigger = false;
        float least = 0;
        float most = 0;
        std::uint8_t timesSet = 0;
        int repeatsLeft = 0;
    };

    void OnCreate() override;
    void NoteTrigger(NameHash name, bool isSet);
    void NoteFloat(Parameter& parameter);
    bool IsWellFormed(const NetValues& values) const;
    void Apply(Parameter& parameter, const NetValue& state);

    std::vector<NameHash> bools;
    std::vector<Parameter> parameters;
    unsigned packetsWritten = 0;
};

}  // namespace engine
