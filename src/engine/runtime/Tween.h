#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/runtime/Ease.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Transform.h"

namespace engine {

struct TweenState;

// A handle on a value that changes over time, or on a sequence of such. It plays from the next tween phase, whether
// or not the handle is kept and its target is active, and ends silently when the target is destroyed. Everything is
// safe to call on an empty or ended handle, and from inside the tween's own callbacks.
//     Sequence(transform).Append(TweenScale(transform, 1.1f, 0.2f)).Append(...).SetUnscaled().OnComplete(done);
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : state(state) {}

    // A tween starts with OutQuad, a sequence with Linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // Keeps playing while the time scale is 0.
    Tween SetUnscaled(bool unscaled = true) const;
    // With yoyo, every second pass runs backward; that is for single tweens, not for sequences.
    Tween SetLoops(int count, bool yoyo = false) const;
    Tween OnComplete(Action callback) const;

    // For sequences, which take the step over: after all so far, or together with the one appended last.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    bool IsActive() const;
    // Stops where it is, without the completion callback.
    void Kill() const;
    // Jumps to the end, with the completion callback.
    void Complete() const;

private:
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenState> state;
};

// Calls `apply` with the eased progress, which is exactly 1 at the end.
Tween TweenProgress(const Tracked& target, float duration, std::function<void(float)> apply);
Tween Sequence(const Tracked& target);
void KillTweens(const Tracked& target);

// Any float, vector or colour, from what `get` gives when the tween begins.
template <class T, class Get, class Set>
Tween TweenValue(const Tracked& target, Get get, Set set, T end, float duration) {
    return TweenProgress(target, duration, [get, set, end, start = std::optional<T>()](float progress) mutable {
        if (!start) start = get();
        set(progress == 1 ? end : Mix(*start, end, progress));
    });
}

// The same for a field of the target: TweenField(image, image.color, clear, 0.3f).
template <class T>
Tween TweenField(const Tracked& target, T& field, std::type_identity_t<T> end, float duration) {
    return TweenValue(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

Tween TweenMove(Transform& transform, Vec3 end, float duration);
Tween TweenMoveY(Transform& transform, float end, float duration);
Tween TweenLocalMove(Transform& transform, Vec3 end, float duration);
Tween TweenScale(Transform& transform, Vec3 end, float duration);
Tween TweenScale(Transform& transform, float end, float duration);
Tween TweenRotate(Transform& transform, Quat end, float duration);
// To the end in so many arcs, each `power` high.
Tween TweenJump(Transform& transform, Vec3 end, float power, int jumps, float duration);

}  // namespace engine
