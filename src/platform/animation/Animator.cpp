/*
 * Plays a controller's states on one object. Advance is the step: it runs a due enter hook, takes
 * at most one condition transition, then spends the frame's time across exit-time transitions and
 * samples the final clip. FireEventsTo moves the state's time and calls event handlers on the way,
 * and SwitchTo performs the state changes for both Play and Take. Hooks and handlers may call back
 * into the animator, so running code holds the controller it started with and compares serial_,
 * which each switch and Rebind raises, to notice that its state is gone.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/animation/AnimationEvents.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

namespace {
// Clip times are compared with this slack, so that a frame that lands a rounding error short of
// an event's time still fires it; the event cursor keeps each event to one firing per pass.
constexpr double kEps = 1e-5;
// Bounds on the work of one step: state switches (a ring of empty states would otherwise spin for
// ever) and passes of a looping clip whose events are fired one by one.
constexpr int kMaxHops = 32;
constexpr int kMaxPasses = 256;

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
    }
    return "?";
}
}  // namespace

Animator::Animator() {
    Engine::Current().animation().Register(*this, *this);
    SetAnimationResting(true);  // nothing to play until it has a controller
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Without a controller a step does nothing: the animation pass leaves it out meanwhile.
    SetAnimationResting(!controller_);
    Rebind();
}

void Animator::Rebind() {
    // The new serial stops an event walk or enter loop that is still on the call stack, and
    // clearing the pending switch drops an index that belonged to the old controller.
    ++serial_;
    pendingSwitch_ = -1;
    // The default state is only selected here; its enter hooks wait for the next Advance. No exit
    // hooks run for the state being left.
    entered_ = false;
    time_ = 0.0;
    pass_ = 0;
    nextEvent_ = 0;
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    if (!controller_->states().empty()) state_ = controller_->defaultState();
}

// ---------------------------------------------------------------- parameters

int Animator::ParameterIndex(const std::string& name, AnimatorParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    // A parameter of another type counts as missing. The setters then do nothing, and the getters
    // return false or 0.
    if (index < 0 || controller_->parameters()[static_cast<std::size_t>(index)].type != type) {
        Log::Warning("Animator on '" + this->name() + "': no " + TypeName(type) + " parameter '" + name + "'");
        return -1;
    }
    return index;
}

// The trigger stays set until a transition that has it as a condition is taken, or until
// ResetTrigger or Rebind clears it; time alone does not.
void Animator::SetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Bool); i >= 0)
        values_[static_cast<std::size_t>(i)] = value ? 1 : 0;
}
bool Animator::GetBool(const std::string& name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = ParameterIndex(name, AnimatorParameterType::Int); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}
int Animator::GetInteger(const std::string& name) const {
    const int i = ParameterIndex(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0;
}
bool Animator::HasParameter(const std::string& name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// ---------------------------------------------------------------- states

const AnimatorState* Animator::CurrentState() const {
    if (!controller_ || state_ < 0) return nullptr;
    return &controller_->states()[static_cast<std::size_t>(state_)];
}

const std::string& Animator::currentStateName() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    const AnimatorState* s = CurrentState();
    return s ? s->name : none;
}

bool Animator::HasState(const std::string& stateName) const {
    return controller_ && controller_->FindState(stateName) >= 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    const AnimatorState* s = CurrentState();
    if (!s) return info;
    info.name = s->name;
    const float length = s->clip ? s->clip->length() : 0.f;
    info.length = length;
    info.loop = s->clip && s->clip->isLooping();
    // The time is not wrapped for loops: 5 seconds into a 2 second loop gives 2.5.
    info.normalizedTime = length > 0.f ? static_cast<float>(time_ / length) : 1.f;  // an empty state is over at once
    return info;
}

void Animator::Play(const std::string& stateName) {
    const int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        Log::Error("Animator on '" + name() + "': no state '" + stateName + "' to play");
        return;
    }
    // The switch and its hooks run before Play returns, unless a switch is already under way.
    // Playing the current state starts it again from 0.
    SwitchTo(index);
}

void Animator::EnterCurrent() {
    if (state_ < 0 || entered_) return;
    // Set before the hooks run, so that a nested call cannot enter the state twice.
    entered_ = true;
    const auto keep = controller_;  // a hook may replace the controller
    const int state = state_;
    const std::uint64_t serial = serial_;
    const AnimatorStateInfo info = GetCurrentStateInfo();
    for (const auto& b : keep->states()[static_cast<std::size_t>(state)].behaviours) {
        b->OnStateEnter(*this, info);
        // A hook that switched or rebound has ended this state, so its remaining enter hooks are
        // left out.
        if (serial_ != serial) return;
    }
}

void Animator::SwitchTo(int to) {
    // A hook that asks for another state while a switch is under way is served after it.
    pendingSwitch_ = to;
    // Only the outermost call runs the loop. A nested request just leaves its target in
    // pendingSwitch_, where a later request replaces an earlier one.
    if (switching_) return;
    switching_ = true;
    for (int guard = 0; pendingSwitch_ >= 0; ++guard) {
        if (guard >= kMaxHops) {
            Log::Error("Animator on '" + name() + "': state hooks keep switching states; stopped in '" +
                       currentStateName() + "'");
            pendingSwitch_ = -1;
            break;
        }
        const auto keep = controller_;
        const int target = pendingSwitch_;
        pendingSwitch_ = -1;
        const int from = state_;
        const bool wasEntered = entered_;
        // Taken before the fields are reset, so that the exit hooks see how far the old state had
        // come.
        AnimatorStateInfo info = GetCurrentStateInfo();
        state_ = target;
        time_ = 0.0;
        pass_ = 0;
        nextEvent_ = 0;
        entered_ = false;
        ++serial_;
        // Exit hooks run only for a state whose entering had begun. Calling Play before the first
        // Advance therefore leaves the default state without either hook. By now state_ already
        // names the new state.
        if (wasEntered && from >= 0)
            for (const auto& b : keep->states()[static_cast<std::size_t>(from)].behaviours) b->OnStateExit(*this, info);
        if (pendingSwitch_ >= 0 || controller_ != keep || state_ != target) continue;  // moved on before entering
        entered_ = true;
        info = GetCurrentStateInfo();
        for (const auto& b : keep->states()[static_cast<std::size_t>(target)].behaviours) b->OnStateEnter(*this, info);
    }
    switching_ = false;
}

// ---------------------------------------------------------------- transitions

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        // An index without a stored value fails the transition. This also means that Take, which
        // runs after this check, can use the indices directly. A transition without conditions
        // holds.
        if (c.parameterIndex < 0 || static_cast<std::size_t>(c.parameterIndex) >= values_.size()) return false;
        const int v = values_[static_cast<std::size_t>(c.parameterIndex)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

const AnimatorTransition* Animator::FindConditionTransition() const {
    // Transitions from any state come first, then the current state's own, each in the order made.
    for (const AnimatorTransition& t : controller_->transitions())
        if (t.fromName.empty() && t.to >= 0 && !t.hasExitTime && (t.to != state_ || t.canTransitionToSelf) &&
            ConditionsHold(t))
            return &t;
    for (const AnimatorTransition& t : controller_->transitions())
        if (t.from == state_ && !t.fromName.empty() && t.to >= 0 && !t.hasExitTime && ConditionsHold(t)) return &t;
    return nullptr;
}

double Animator::ExitPoint(const AnimatorTransition& t) const {
    const AnimatorState* s = CurrentState();
    const double length = s && s->clip ? s->clip->length() : 0.0;
    const bool loop = s && s->clip && s->clip->isLooping();
    const double exit = std::max(0.f, t.exitTime);
    const double at = exit * length;
    // Past the exit time of a clip that does not loop, the transition waits only for its conditions.
    if (!loop || length <= 0.0) return std::max(at, time_);
    // From 1 upwards the exit time counts whole passes since the state began and comes once. If it
    // has gone by while the conditions failed, infinity keeps the transition from being taken
    // later.
    if (exit >= 1.0) return at + kEps >= time_ ? std::max(at, time_) : std::numeric_limits<double>::infinity();
    // Below 1 the exit point returns in every pass, and this picks the next one. With length 2,
    // exit time 0.25 and time 3, the point is 0.5, k = ceil(1.25) = 2 and the result is 4.5. The
    // slack keeps a point that was just reached from slipping to the next pass.
    const double k = std::max(0.0, std::ceil((time_ - at) / length - kEps));
    return std::max(at + k * length, time_);
}

void Animator::Take(const AnimatorTransition& t) {
    // Triggers are used up before the switch, so a trigger set again by an exit or enter hook
    // survives for the next transition.
    for (const AnimatorCondition& c : t.conditions)
        if (controller_->parameters()[static_cast<std::size_t>(c.parameterIndex)].type ==
            AnimatorParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameterIndex)] = 0;
    SwitchTo(t.to);
}

// ---------------------------------------------------------------- the step

bool Animator::Alive(const std::shared_ptr<const AnimatorController>& keep) const {
    return controller_ == keep && !IsMarkedForDestroy() && isActiveAndEnabled();
}

bool Animator::Running(std::uint64_t serial, const std::shared_ptr<const AnimatorController>& keep) const {
    // Stricter than Alive: it also fails when the state was switched or restarted under the same
    // controller.
    return serial_ == serial && Alive(keep);
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0 || IsMarkedForDestroy() || !isActiveAndEnabled()) return;
    // Holding the controller keeps its states and transitions in memory while hooks and handlers
    // may replace it.
    const auto keep = controller_;
    EnterCurrent();
    if (!Alive(keep) || state_ < 0) return;
    if (const AnimatorTransition* t = FindConditionTransition()) {
        Take(*t);
        if (!Alive(keep) || state_ < 0) return;
    }
    // Negative steps and speeds count as 0, so time does not run backwards. A step of 0 can still
    // take transitions, fire events that are due and sample.
    double remaining = static_cast<double>(std::max(0.f, dt)) * std::max(0.f, speed);
    for (int hop = 0;; ++hop) {
        if (hop >= kMaxHops) {
            Log::Error("Animator on '" + name() +
                       "': exit-time transitions keep switching states in one step; "
                       "stopped in '" +
                       currentStateName() + "'");
            break;
        }
        const AnimatorState* s = CurrentState();
        if (!s) return;
        const double rate = std::max(0.f, s->speed);
        const double target = time_ + remaining * rate;
        const AnimatorTransition* best = nullptr;
        double bestAt = std::numeric_limits<double>::infinity();
        for (const AnimatorTransition& t : keep->transitions()) {
            if (t.from != state_ || t.fromName.empty() || t.to < 0 || !t.hasExitTime || !ConditionsHold(t)) continue;
            const double at = ExitPoint(t);
            // The earliest exit point within the step wins; on a tie the strict comparison keeps
            // the transition made first.
            if (at <= target + kEps && at < bestAt) {
                best = &t;
                bestAt = at;
            }
        }
        if (!best) {
            // False means that a handler switched state, replaced the controller or stopped the
            // animator. The rest of the step is then dropped, without sampling.
            if (!FireEventsTo(target)) return;
            break;
        }
        const double start = time_;
        if (!FireEventsTo(bestAt)) return;
        // Only the time up to the exit point is spent. With 0.5 seconds left, rate 2 and an exit
        // 0.4 ahead, 0.2 seconds are used and the next state gets 0.3. At rate 0 nothing is spent,
        // which also avoids dividing by zero.
        if (rate > 0.0) remaining = std::max(0.0, remaining - (bestAt - start) / rate);
        Take(*best);
        if (!Alive(keep) || state_ < 0) return;
    }
    SampleCurrent();
}

bool Animator::FireEventsTo(double to) {
    const AnimatorState* s = CurrentState();
    const std::shared_ptr<const AnimationClip> clip = s ? s->clip : nullptr;  // a handler may drop the controller
    if (!clip || clip->events().empty()) {
        time_ = std::max(time_, to);
        return true;
    }
    const auto keep = controller_;
    const std::uint64_t serial = serial_;
    const auto& events = clip->events();
    const double length = clip->length();
    auto fire = [&](double at) {
        // The cursor moves on before the handler is called. If the handler plays a state, the
        // cursor is reset to 0, and raising it afterwards would skip that state's first event.
        const AnimationEvent& e = events[nextEvent_++];
        // Time stands at the event while its handler runs, so a handler that asks for the state
        // info sees that moment.
        time_ = std::max(time_, at);
        Dispatch(e, *clip);
        return Running(serial, keep);
    };
    if (!clip->isLooping() || length <= 0.0) {
        while (nextEvent_ < events.size() && events[nextEvent_].time <= to + kEps)
            if (!fire(events[nextEvent_].time)) return false;
    } else {
        for (int guard = 0;; ++guard) {
            if (guard >= kMaxPasses) {
                // A very long step over a very short loop: skip ahead rather than fire every pass.
                pass_ = static_cast<long long>(std::floor((to + kEps) / length));
                // With length 0.5 and a target of 200.25, the pass becomes 400 and the local time
                // 0.25. Events up to there are marked as done without being fired, so they do not
                // all arrive in the next step.
                const double local = to - static_cast<double>(pass_) * length;
                nextEvent_ = 0;
                while (nextEvent_ < events.size() && events[nextEvent_].time <= local + kEps) ++nextEvent_;
                Log::Warning("Animator on '" + name() + "': clip '" + clip->name() + "' skipped passes in one step");
                break;
            }
            const double base = static_cast<double>(pass_) * length;
            // Event times are shifted by the passes already done. In a loop of length 1 with an
            // event at 0.25, a step from 0.9 to 2.3 fires at 1.25 and 2.25, then stops because 2.3
            // is short of 3.
            while (nextEvent_ < events.size() && base + events[nextEvent_].time <= to + kEps)
                if (!fire(base + events[nextEvent_].time)) return false;
            if (to + kEps < base + length) break;
            ++pass_;
            nextEvent_ = 0;
        }
    }
    time_ = std::max(time_, to);
    return true;
}

void Animator::Dispatch(const AnimationEvent& e, const AnimationClip& clip) {
    // Collect first: a handler may add components to the object. The few targets an object has
    // are kept on the stack; only an object with very many goes on to a list.
    using Target = std::pair<ObjectId, AnimationEventTarget*>;
    constexpr std::size_t kNear = 8;
    Target near[kNear];
    std::size_t count = 0;
    std::vector<Target> more;
    for (const auto& c : gameObject().components())
        if (!c->IsMarkedForDestroy())
            if (auto* t = dynamic_cast<AnimationEventTarget*>(c.get())) {
                if (count < kNear) near[count] = {c->Id(), t};
                else more.emplace_back(c->Id(), t);
                ++count;
            }
    bool handled = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Targets beyond the array continue in the list: index 9 is more[1].
        const auto& [id, target] = i < kNear ? near[i] : more[i - kNear];
        // An earlier handler may have destroyed this component, so its id is resolved before the
        // stored pointer is used.
        Object* o = Object::Resolve(id);
        if (!o || o->IsMarkedForDestroy() || !target->HasAnimationEvent(e.functionName)) continue;
        handled = true;
        target->InvokeAnimationEvent(e);
    }
    if (!handled)
        Log::Error("animation event '" + e.functionName + "' of clip '" + clip.name() + "' on '" + name() +
                   "' has no handler");
}

void Animator::SampleCurrent() {
    const AnimatorState* s = CurrentState();
    if (!s || !s->clip || s->clip->tracks().empty()) return;
    // The clip is held by its own pointer, since switching objects on or off while sampling can
    // run other code.
    const std::shared_ptr<const AnimationClip> clip = s->clip;
    const double length = clip->length();
    double t = 0.0;
    // time_ keeps growing past the clip's end, so it is folded into one pass for a loop and held
    // at the last frame otherwise: 2.5 in a clip of length 1 samples at 0.5 or at 1.
    if (length > 0.0) t = clip->isLooping() ? std::fmod(time_, length) : std::min(time_, length);
    clip->Sample(gameObject(), static_cast<float>(t));
}

}  // namespace platform
