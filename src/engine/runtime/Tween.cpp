/*
 * Plays values over time and strings them into sequences. A TweenState holds one tween; a sequence
 * is a state whose steps are further states with start times. In the tween phase the Tweens list
 * adds the clock's delta to its top-level tweens and calls Seek, which finds the pass and progress
 * for Show, which seeks the steps in turn. Handles hold weak pointers: the list, or the sequence
 * that took a step over, keeps the state alive.
 */
#include "engine/runtime/Tween.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Phase.h"
#include "engine/runtime/Slot.h"

namespace engine {

struct TweenState {
    struct Step {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    Ref<const Tracked> target;
    float duration = 0;  // of one pass
    std::function<void(float)> apply;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool unscaled = false;
    Action onComplete;
    std::vector<Step> steps;

    float elapsed = 0;
    int pass = 0;
    bool inSequence = false;
    bool completed = false;
    bool killed = false;

    bool IsActive() const { return !completed && !killed && target; }
    // Endless loops count as one pass here. Delay 0.5, duration 2 and 3 loops give 6.5.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    // Shows the tween as it is so many seconds after its start.
    void Seek(float time) {
        if (!IsActive() || time < delay) return;
        if (loops != Tween::forever && time + 1e-5f >= Length()) return Finish();
        // Only an endless tween gets here without a duration, and the division below needs one.
        if (duration <= 0) return;
        const float passes = (time - delay) / duration;
        const int now = static_cast<int>(passes);
        // A new pass has begun: the steps are first run to their ends, so a long frame skips none,
        // and then made ready to play again.
        if (std::exchange(pass, now) != now && !steps.empty()) {
            Show(1);
            RewindSteps();
        }
        const float progress = passes - static_cast<float>(now);
        // With duration 2 and no delay, time 2.5 is 1.25 passes: pass 1 at progress 0.25, which
        // yoyo shows as 0.75.
        Show(yoyo && now % 2 == 1 ? 1 - progress : progress);
    }

    void Finish() {
        Show(yoyo && loops % 2 == 0 ? 0 : 1);
        if (!IsActive()) return;
        // Set before the call, so that Complete from inside the callback does nothing. A copy is
        // called because the callback may set another onComplete.
        completed = true;
        if (onComplete) Action{onComplete}();
    }

    void Show(float progress) {
        const float eased = Eased(ease, progress);
        if (apply) apply(eased);
        // Callbacks may append steps or kill the tween, hence the index, the owned pointer and the
        // check on each round. At progress 1 a step is sent to its own end, whatever the easing
        // and rounding give.
        for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
            const std::shared_ptr<TweenState> step = steps[i].tween;
            step->Seek(progress == 1 ? step->Length() : eased * duration - steps[i].start);
        }
    }

    void RewindSteps() {
        for (const Step& step : steps) {
            step.tween->completed = false;
            step.tween->RewindSteps();
        }
    }

    void Insert(float start, const std::shared_ptr<TweenState>& step) {
        if (!step) return;
        step->inSequence = true;
        steps.push_back({start, step});
        // Measured now: a delay or loop count given to the step later does not lengthen the
        // sequence.
        duration = std::max(duration, start + step->Length());
    }
};

namespace {

class Tweens {
public:
    std::vector<std::shared_ptr<TweenState>> playing;

    Tweens() {
        OnPhase(Phase::Tweens, [this] { Advance(); });
    }

private:
    void Advance() {
        const Clock& clock = GetClock();
        // The count is taken first, so tweens made by callbacks wait for the next phase. The list
        // may grow meanwhile, but the states stay in place and are erased only after the loop.
        for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
            TweenState& tween = *playing[i];
            if (tween.inSequence) continue;
            tween.elapsed += tween.unscaled ? clock.UnscaledDelta() : clock.Delta();
            try {
                tween.Seek(tween.elapsed);
            } catch (const std::exception& exception) {
                // An exception ends this tween, with its whole sequence if a step threw, and the
                // others play on.
                tween.killed = true;
                LogException(exception);
            }
        }
        std::erase_if(playing, [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
    }
};

}  // namespace

template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Edit([&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::SetLoops(int count, bool yoyo) const {
    return Edit([&](TweenState& tween) {
        tween.loops = count;
        tween.yoyo = yoyo;
    });
}

Tween Tween::OnComplete(Action callback) const {
    return Edit([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    // After a step of 0.2 and an interval of 0.3, the next step starts at 0.5.
    return Edit([&](TweenState& sequence) { sequence.Insert(sequence.duration, step.state.lock()); });
}

Tween Tween::Join(const Tween& step) const {
    return Edit([&](TweenState& sequence) {
        sequence.Insert(sequence.steps.empty() ? 0 : sequence.steps.back().start, step.state.lock());
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](TweenState& sequence) { sequence.duration += seconds; });
}

Tween Tween::AppendCallback(Action callback) const {
    return Edit([&](TweenState& sequence) {
        // A tween of no length completes once the sequence reaches its start, and that runs the
        // callback.
        if (sequence.target) Append(TweenProgress(*sequence.target, 0, nullptr).OnComplete(std::move(callback)));
    });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    Edit([](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const {
    if (IsActive()) state.lock()->Finish();
}

Tween TweenProgress(const Tracked& target, float duration, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>(TweenState{target, std::max(duration, 0.0f), std::move(apply)});
    return Tween(Slot<Tweens>().playing.emplace_back(std::move(state)));
}

// The duration grows with what is added, and Linear keeps the steps in real time. While empty it
// ends at its first advance, so steps have to be added before that.
Tween Sequence(const Tracked& target) { return TweenProgress(target, 0, nullptr).SetEase(Ease::Linear); }

void KillTweens(const Tracked& target) {
    // Only flags them; Advance erases them later, so this can be called from inside a callback.
    for (const auto& tween : Slot<Tweens>().playing) tween->killed |= tween->target == &target;
}

Tween TweenMove(Transform& transform, Vec3 end, float duration) {
    return TweenValue(transform, std::bind_front(&Transform::Position, &transform),
                      std::bind_front(&Transform::SetPosition, &transform), end, duration);
}

Tween TweenMoveY(Transform& transform, float end, float duration) {
    const auto setHeight = [&transform](float y) { transform.SetPosition(Flat(transform.Position()) + worldUp * y); };
    return TweenValue(
        transform, [&transform] { return transform.Position().y; }, setHeight, end, duration);
}

Tween TweenLocalMove(Transform& transform, Vec3 end, float duration) {
    return TweenValue(transform, std::bind_front(&Transform::LocalPosition, &transform),
                      std::bind_front(&Transform::SetLocalPosition, &transform), end, duration);
}

Tween TweenScale(Transform& transform, Vec3 end, float duration) {
    const auto setScale = [&transform](Vec3 scale) { transform.SetLocalScale(scale); };
    return TweenValue(transform, std::bind_front(&Transform::LocalScale, &transform), setScale, end, duration);
}

Tween TweenScale(Transform& transform, float end, float duration) { return TweenScale(transform, Vec3{end}, duration); }

Tween TweenRotate(Transform& transform, Quat end, float duration) {
    return TweenProgress(transform, duration, [&transform, end, start = std::optional<Quat>()](float progress) mutable {
        // Read at the first call, not when the tween is made, so a later step begins where the
        // earlier ones left the transform.
        if (!start) start = transform.Rotation();
        transform.SetRotation(Slerp(*start, end, progress));
    });
}

Tween TweenJump(Transform& transform, Vec3 end, float power, int jumps, float duration) {
    return TweenProgress(transform, duration, [=, &transform, start = std::optional<Vec3>()](float progress) mutable {
        if (!start) start = transform.Position();
        // Each arc is a parabola, 0 at both ends: with 2 jumps, progress 0.25 gives arc 0.5 and
        // the full height, power.
        const float arc = Repeat(progress * static_cast<float>(jumps), 1);
        transform.SetPosition(Mix(*start, end, progress) + worldUp * (4 * power * arc * (1 - arc)));
    });
}

}  // namespace engine
