/*
 * Runs one LayerPlayer for each layer of the controller, all reading one set of parameters.
 * Advance moves the layers, which put their cues and hook calls into a local AnimatorNotices, and
 * only then tells listeners and behaviours. A state request waits in its layer until that update.
 * Each Reset raises resetCount, and Advance stops telling as soon as it sees the count change.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/runtime/Log.h"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : parameters(std::make_unique<AnimatorParameters>()) {
    SetController(std::move(controller));
}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    // Built aside because a LayerPlayer throws on an unknown target; the animator then still has
    // its old controller and layers.
    std::vector<std::shared_ptr<LayerPlayer>> players;
    if (value) {
        for (const AnimatorLayer& layer : value->layers) players.push_back(std::make_shared<LayerPlayer>(layer));
    }
    // The old players refer to layers inside the old controller, so they are let go before it is.
    layers = std::move(players);
    controller = std::move(value);
    Reset();
}

void Animator::Reset() {
    // Counted even with no controller, so that a listener that removes it also ends the telling in
    // Advance.
    ++resetCount;
    parameters->ZeroAll();
    if (!controller) return;
    for (const auto& layer : layers) layer->Reset();
    for (const AnimatorLayer& layer : controller->layers) {
        for (const AnimatorState& state : layer.states) {
            // Left at 0, the parameter would multiply the state's speed to a standstill.
            if (!state.speedParameter.IsEmpty()) parameters->Set(state.speedParameter, 1);
        }
    }
}

void Animator::OnDisable() {
    Animated::OnDisable();
    Reset();
}

void Animator::SetFloat(NameHash parameter, float value) { parameters->Set(parameter, value); }

float Animator::GetFloat(NameHash parameter) const { return parameters->Get(parameter); }

void Animator::SetTrigger(NameHash trigger) {
    SetBool(trigger, true);
    onTriggerChanged.Raise(trigger, true);
}

void Animator::ResetTrigger(NameHash trigger) {
    if (!GetBool(trigger)) return;
    SetBool(trigger, false);
    onTriggerChanged.Raise(trigger, false);
}

LayerPlayer* Animator::FindLayer(int layer) const {
    return layer >= 0 && layer < std::ssize(layers) ? layers[layer].get() : nullptr;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = FindLayer(layer)) player->weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->weight : 0;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->Current() : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::NextState(int layer) const {
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->Next() : AnimatorStateInfo{};
}

void Animator::CrossFade(NameHash state, float seconds) {
    for (const auto& layer : layers) {
        // Later layers with a state of the same name are not asked.
        if (layer->RequestState(state, seconds)) return;
    }
}

void Animator::Advance(float seconds) {
    AnimatorNotices notices;
    for (const auto& layer : layers) layer->Update(seconds, *parameters, notices);
    // Cleared before anyone is told, so that a trigger set by a listener lasts until the next
    // update.
    parameters->ClearUsed();
    if (notices.cues.empty() && notices.calls.empty()) return;

    // A listener may disable the animator or change its controller; then the rest is not told.
    const auto keptAlive = std::pair(controller, layers);
    // The cues and behaviours are raw pointers into clips and players, which the copies above hold
    // should a listener replace them.
    const unsigned resetsBefore = resetCount;
    for (const AnimationClip::Cue* cue : notices.cues) {
        if (resetCount == resetsBefore) Guarded([&] { onEvent.Raise(cue->name); });
    }
    for (const AnimatorNotices::Call& call : notices.calls) {
        if (resetCount == resetsBefore) Guarded([&] { (call.behaviour->*call.hook)(*this); });
    }
}

void Animator::Blend(Skeleton& skeleton) const {
    for (const auto& layer : layers) layer->Blend(skeleton);
}

}  // namespace engine
