/*
 * Puts together the state machine of a kind of unit and hangs it on the unit with the components
 * around it. StateMachineBuilder fills one layer with states and the transitions between them, and
 * the finished controller is shared under the name of its type. Skills depend on the clips that
 * the figure has, while the attacks are a fixed number. AddUnitAnimator then lists what the
 * network view passes on to the copies.
 */
#include "content/units/UnitAnimator.h"

#include "content/heroes/Figure.h"
#include "core/Search.h"
#include "data/tables/UnitTables.h"
#include "engine/animation/AnimatorController.h"
#include "engine/rooms/client/AnimatorView.h"
#include "engine/runtime/Enum.h"
#include "units/animation/AnimationConstants.h"
#include "units/animation/AnimationEventListener.h"
#include "units/animation/HeroAnimation.h"
#include "units/animation/StateBehaviours.h"

// Every state but those of death, victory and the menu leads back to Idle by itself, and never straight to Run:
// entering Idle is what frees the unit.
namespace content {
namespace {

using namespace AnimationConstants;
using engine::AnimatorState;
using engine::NameHash;

constexpr float quickFade = 0.05f;
constexpr float settleFade = 0.12f;
constexpr float attackExit = 0.85f;
constexpr float skillExit = 0.95f;
constexpr float longestDash = 3;  // seconds that a dash waits for its follow-up
// The states, the view's triggers and the combo's clips all run to this number, so attackTriggers
// must hold at least as many.
constexpr int attackCount = 3;

// Ties each run state to its value of RunType. The view is given runForward and runLeft as the
// bounds of that parameter, so a further direction has to lie between them.
constexpr std::pair<const char*, int> runs[] = {
    {"Run", runForward},
    {"RunBack", runBack},
    {"RunRight", runRight},
    {"RunLeft", runLeft},
};

class StateMachineBuilder {
public:
    StateMachineBuilder(engine::AnimatorLayer& layer, UnitType type)
        : layer(layer), type(type), clipNames(FigureClipNames(type)) {}

    void Build() {
        AddIdleAndRuns();
        // No transition leads out of this state, and while Dead is set the actions below refuse
        // their triggers.
        AddState("Dead");
        layer.FromAny("Dead").If(Dead);
        AddReactions();
        AddSkills();
        AddAttacks();
        AddAction("Victory", Victory, settleFade);
        AddAction("MenuIdle", MenuIdle, 0);
        AddAction("WaitingIdle", WaitingIdle, settleFade);
    }

private:
    // A state and its clip share one name, so renaming a state also changes the clip that is
    // looked up.
    AnimatorState& AddState(const std::string& name) { return layer.AddState(name, FigureClip(type, name)); }

    // A state that its trigger starts, whatever a living unit is doing.
    AnimatorState& AddAction(const std::string& name, NameHash trigger, float fade = quickFade) {
        layer.FromAny(name).OnTrigger(trigger).If(Dead, false).Fade(fade);
        return AddState(name);
    }

    // The passes are counted in lengths of the clip: 1 leaves at its end, 0.85 a little before it.
    static void EndInIdle(AnimatorState& state, float passes = 1) { state.To("Idle").AtExit(passes).Fade(settleFade); }

    // Only a unit that stands or runs flinches.
    AnimatorState& AddRestState(const std::string& name, NameHash tag) {
        AnimatorState& state = AddState(name).Tag(tag);
        // Asks for the flag and not for the trigger. A unit that is knocked down while stunned
        // ends in Idle, and from there goes back into Stun for as long as the flag holds.
        state.To("Stun").If(Stun);
        state.To("GetHit").OnTrigger(GetHitTrigger).Fade(quickFade);
        for (const auto& [run, runType] : runs) {
            // Leaves out the state itself. Idle thus gets four ways into a run and each run three
            // into the others, so a change of direction does not pass through Idle.
            if (run != name) state.To(run).If(Run).IfEqual(RunType, runType);
        }
        return state;
    }

    void AddIdleAndRuns() {
        AddRestState("Idle", IdleName).Behaviour<IdleBehaviour>();
        for (const auto& run : runs) AddRestState(run.first, RunName).To("Idle").If(Run, false);
    }

    void AddReactions() {
        EndInIdle(AddState("GetHit"));
        EndInIdle(AddAction("KnockDown", KnockDownTrigger));
        // There is no exit by time, so the stun lasts until the flag is cleared. The flag must be
        // set along with the trigger, or the state would be left at once.
        AddAction("Stun", StunTrigger).To("Idle").If(Stun, false);
        AnimatorState& bind = AddAction("Bind", BindTrigger);
        bind.To("Idle").If(Run);
        EndInIdle(bind);
    }

    void AddAttacks() {
        // The parameter is the attack speed as a share of the base.
        const float baseSpeed = UnitTable::Get(type).unitData.statsData.GetStat(StatType::AttackSpeed)->Value();
        for (int i = 0; i < attackCount; ++i) {
            AnimatorState& attack = AddAction("Attack" + std::to_string(i + 1), attackTriggers[i]);
            // The two factors multiply: with a base of 1.2 and a parameter of 1.5 the clip plays
            // at 1.8. The common tag marks all the attacks alike.
            EndInIdle(attack.Tag(AttackName).Speed(baseSpeed).SpeedBy(AttackSpeed), attackExit);
        }
    }

    void AddSkills() {
        for (std::size_t i = 0; i < skillTriggers.size(); ++i) {
            const std::string name = "Skill" + std::to_string(i + 1);
            // A figure without a clip for this skill gets no state for it, and its trigger then
            // leads nowhere.
            if (!Contains(clipNames, name)) continue;
            AnimatorState& skill = AddAction(name, skillTriggers[i]).Tag(name);
            const std::string followUp = name + "b";
            if (Contains(clipNames, followUp)) {
                skill.To(followUp).OnTrigger(followUp).Fade(quickFade);
                // Turns seconds into passes: a clip of 0.5 s gives 3 / 0.5 = 6, so the dash is
                // held for 3 s unless the follow-up's trigger comes first.
                EndInIdle(skill, longestDash / skill.clip->length);
                // The follow-up carries the tag of the first part, so both count as the same
                // skill.
                EndInIdle(AddState(followUp).Tag(name), skillExit);
            } else {
                EndInIdle(skill, skillExit);
            }
        }
    }

    engine::AnimatorLayer& layer;
    UnitType type;
    std::vector<std::string> clipNames;
};

std::shared_ptr<engine::AnimatorController> ControllerOf(UnitType type) {
    return engine::GetResources().Shared<engine::AnimatorController>("Animators/" + engine::EnumName(type), [type] {
        auto controller = std::make_shared<engine::AnimatorController>();
        StateMachineBuilder(controller->AddLayer(), type).Build();
        return controller;
    });
}

}  // namespace

void AddUnitAnimator(engine::Object& root, UnitType type) {
    root.Add<engine::Animator>(ControllerOf(type));
    root.Add<AnimationEventListener>();
    auto& animation = root.Add<HeroAnimation>();
    animation.maxAttack = attackCount;

    // Casts, effects and deaths are replayed by their own calls, and would play twice if they were listed here.
    auto& view = root.Add<engine::AnimatorView>().Bool(Run).Float(RunType, runForward, runLeft);
    view.Trigger(GetHitTrigger).Trigger(Victory);
    for (int i = 0; i < attackCount; ++i) {
        view.Trigger(attackTriggers[i]);
        animation.comboAnimationClip.push_back(FigureClip(type, "Attack" + std::to_string(i + 1)));
    }
}

}  // namespace content
