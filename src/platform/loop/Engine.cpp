/*
 * Owns the scenes, their object trees and the life cycle of components, and runs the frame phases
 * over them. A component is registered, woken (Awake, then OnEnable), queued for Start, and joins
 * the phase rosters once it has started. Destroy only marks and queues; FlushDestroyQueue runs the
 * callbacks and frees. Builds nest through buildDepth_, which holds waking back until the
 * outermost one ends. Waiting work is kept as object ids and resolved again before use, because a
 * callback may destroy what is still waiting.
 */
#include "platform/loop/Engine.h"

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/routines/Routine.h"
#include "platform/tweens/Tween.h"

namespace platform {

namespace {
// The engine constructed last. Each engine remembers the one before it in previous_ and puts it
// back when it ends, so nested engines must end in reverse order of creation.
Engine* g_current = nullptr;
}

Engine::Engine(ClockMode mode)
    : clock_(mode),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      animation_(std::make_unique<AnimationSystem>()),
      input_(std::make_unique<InputSystem>()),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      previous_(g_current) {
    g_current = this;
    ++lookupEpoch_;
}

Engine::~Engine() {
    // Tear down everything while this engine is still current, so components can unregister.
    g_current = this;
    // Queuing the roots is enough, since DestroyNow gathers everything below them.
    for (auto& s : scenes_)
        for (auto& r : s->roots_) destroyQueue_.push_back(r->Id());
    for (auto& r : persistent_->roots_) destroyQueue_.push_back(r->Id());
    // Must run before the resets below: destroying a component stops its routines and takes it off
    // the animation roster.
    FlushDestroyQueue();
    scenes_.clear();
    persistent_.reset();
    routines_.reset();
    tweens_.reset();
    animation_.reset();
    input_.reset();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("no engine is running");
        // The function returns a reference and has no way to report absence; code that may run
        // without an engine asks HasCurrent() first.
        std::abort();
    }
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { sceneBuilders_[name] = std::move(builder); }
bool Engine::HasScene(const std::string& name) const { return sceneBuilders_.count(name) != 0; }

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named '" + name + "'");
        return false;
    }
    // Only recorded here. The running scene stays whole until ApplySceneChange, and a second
    // request before then replaces the first.
    pendingScene_ = name;
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!HasScene(name)) {
        Log::Error("LoadSceneAsync: no scene named '" + name + "'");
        // Marked done so that a caller waiting on the operation does not wait forever; its
        // progress is not set here.
        op->isDone = true;
        return op;
    }
    // Nothing is loaded in the background. The operation stands at 0.9 until ApplySceneChange has
    // built the scene, and that happens only while allowSceneActivation is set.
    op->progress = 0.9f;
    pendingAsync_ = op;
    return op;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named '" + name + "'");
        return false;
    }
    // The old scene's objects are destroyed before this returns, so a caller must not use pointers
    // to them afterwards.
    SwitchToScene(name);
    return true;
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

int Engine::AddActiveSceneChangedListener(std::function<void(const std::string&, const std::string&)> fn) {
    // Tokens count up and are not handed out again, so an old token cannot remove a newer
    // listener.
    int token = nextListener_++;
    sceneListeners_[token] = std::move(fn);
    return token;
}

void Engine::RemoveActiveSceneChangedListener(int token) { sceneListeners_.erase(token); }

void Engine::NotifyActiveSceneChanged(const std::string& oldName, const std::string& newName) {
    // Listeners may add or remove others while being called. The copy keeps the loop steady, the
    // count test skips one removed meanwhile, and one added now first hears the next change.
    auto copy = sceneListeners_;
    for (auto& [token, fn] : copy)
        if (sceneListeners_.count(token)) fn(oldName, newName);
}

void Engine::SwitchToScene(const std::string& name) {
    // Copied now, because the scene that holds the name is freed before the listeners are told.
    std::string oldName = active_ ? active_->name() : std::string();
    // The old scene's objects go through the same destroy path as any other.
    for (auto& s : scenes_)
        for (auto& r : s->roots_) destroyQueue_.push_back(r->Id());
    // Flushed before the scenes are cleared, so OnDisable and OnDestroy still run with their scene
    // in place.
    FlushDestroyQueue();
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(name));
    // Set before the builder runs, since CreateObject puts objects without a parent into active_.
    active_ = scenes_.back().get();
    BeginBuild();
    sceneBuilders_[name](*active_);
    EndBuild();
    NotifyActiveSceneChanged(oldName, name);
}

void Engine::ApplySceneChange() {
    // A plain request goes first; an async one pending at the same time is left for a later call.
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        // Emptied before the switch, so a LoadScene called while the new scene wakes is kept for
        // the next call. A moved-from string has no guaranteed content, hence the explicit clear.
        pendingScene_.clear();
        SwitchToScene(name);
        return;
    }
    if (pendingAsync_ && pendingAsync_->allowSceneActivation) {
        // Taken out before the switch for the same reason: a new async request made during it must
        // not be overwritten.
        auto op = std::move(pendingAsync_);
        pendingAsync_.reset();
        SwitchToScene(op->sceneName);
        op->progress = 1.f;
        // Set after the build, so whoever sees isDone finds the new scene in place.
        op->isDone = true;
    }
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(name);
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        // A child made under an inactive parent starts out inactive in the hierarchy, which keeps
        // its components from waking.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        // The first root object created without a loaded scene brings a scene into being to own
        // it.
        if (!active_) {
            scenes_.push_back(std::make_unique<Scene>("Untitled"));
            active_ = scenes_.back().get();
        }
        // Only roots get a scene here; a child is reached through its parent. DestroyNow looks for
        // the owning list in the same way.
        raw->scene_ = active_;
        active_->roots_.push_back(std::move(obj));
    }
    return raw;
}

void Engine::RegisterTemplate(const std::string& name, TemplateBuilder builder) { templates_[name] = std::move(builder); }
bool Engine::HasTemplate(const std::string& name) const { return templates_.count(name) != 0; }

std::vector<std::string> Engine::TemplateNames() const {
    std::vector<std::string> out;
    for (auto& [name, fn] : templates_) out.push_back(name);
    return out;
}

GameObject* Engine::Instantiate(const std::string& templateName, GameObject* parent) {
    auto it = templates_.find(templateName);
    if (it == templates_.end()) {
        Log::Error("Instantiate: no template named '" + templateName + "'");
        return nullptr;
    }
    // The object is created inside the build, so components the builder adds wake at the end,
    // after their values are set.
    BeginBuild();
    GameObject* obj = CreateObject(templateName, parent);
    it->second(*obj);
    EndBuild();
    return obj;
}

GameObject* Instantiate(const std::string& templateName, GameObject* parent) {
    return Engine::Current().Instantiate(templateName, parent);
}

void Engine::EndBuild() {
    // Only the outermost build goes on: with a template instantiated inside a scene build, the
    // depth drops from 2 to 1 and nothing wakes yet.
    if (--buildDepth_ > 0) return;
    buildDepth_ = 0;
    // An Awake may instantiate a template, whose EndBuild comes back here while the outer loop
    // still runs. Each depth therefore has its own list, held by pointer so that it stays put when
    // wakeScratch_ grows.
    if (wakeScratch_.size() <= wakeDepth_) wakeScratch_.push_back(std::make_unique<std::vector<ObjectId>>());
    std::vector<ObjectId>& pending = *wakeScratch_[wakeDepth_++];
    struct Leave {
        std::size_t& depth;
        // Gives the list back on every way out, an exception from a callback included.
        ~Leave() { --depth; }
    } leave{wakeDepth_};
    pending.clear();
    // The swap empties pendingWake_ before the callbacks, so builds made by them collect into a
    // fresh list.
    pending.swap(pendingWake_);
    for (ObjectId id : pending) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        // An id may be queued twice in one build; the flags in WakeComponent keep Awake and
        // OnEnable from running twice.
        if (c && !c->IsMarkedForDestroy() && c->gameObject().activeInHierarchy()) WakeComponent(c);
    }
}

void Engine::RegisterComponent(Component* c) {
    ++lookupEpoch_;
    // The position in components_ lets UnregisterComponent find the slot without a search; it must
    // be rewritten whenever the list is packed.
    c->engineIndex_ = components_.size();
    // Creation order, the sort key for starts and rosters. Unlike engineIndex_ it does not change
    // when the list is packed.
    c->order_ = nextOrder_++;
    components_.push_back(c);
    if (buildDepth_ > 0) pendingWake_.push_back(c->Id());
    else if (c->gameObject().activeInHierarchy()) WakeComponent(c);
    RefreshRosters(c);
}

void Engine::UnregisterComponent(Component* c) {
    if (c->engineIndex_ < components_.size() && components_[c->engineIndex_] == c) {
        // The slot is nulled rather than erased, so the other indices, and a walk in progress,
        // keep their positions. FlushDestroyQueue packs the list later.
        components_[c->engineIndex_] = nullptr;
        ++deadComponents_;
    }
    for (int p = 0; p < kPhaseCount; ++p) LeaveRoster(c, static_cast<Phase>(p));
    // animation_ is tested because the engine's destructor resets it.
    if ((c->inRosters_ & kInAnimation) && animation_) animation_->roster().Remove(c, c->animationOrder_);
    c->inRosters_ = 0;
}

void Engine::LeaveRoster(Component* c, Phase phase) {
    // Phase p owns bit 1 << p of inRosters_; the animation roster has its own bit, kInAnimation,
    // in the same field.
    const std::uint8_t bit = static_cast<std::uint8_t>(1u << phase);
    if (!(c->inRosters_ & bit)) return;
    phases_[phase].Remove(c, c->order_);
    c->inRosters_ = static_cast<std::uint8_t>(c->inRosters_ & ~bit);
}

void Engine::RefreshRosters(Component* c) {
    // Membership is worked out anew from the component's flags, so calling this again without a
    // change does nothing.
    const bool live = !c->markedForDestroy_ && c->enabled_ && c->gameObject_->activeInHierarchy();
    static constexpr std::uint8_t kUnused[kPhaseCount] = {Component::kNoFixedUpdate, Component::kNoUpdate,
                                                          Component::kNoLateUpdate};
    for (int p = 0; p < kPhaseCount; ++p) {
        const std::uint8_t bit = static_cast<std::uint8_t>(1u << p);
        // Phases wait for started_, which keeps an Update from coming before Start. Either an
        // unused or a resting bit is enough to keep the component out of that phase.
        const bool want = live && c->started_ && !((c->unusedPhases_ | c->restingPhases_) & kUnused[p]);
        if (want == static_cast<bool>(c->inRosters_ & bit)) continue;
        if (want) {
            phases_[p].Add(c, c->order_);
            c->inRosters_ |= bit;
        } else {
            LeaveRoster(c, static_cast<Phase>(p));
        }
    }
    // Unlike the phases, animation does not wait for started_.
    const bool animates = live && !(c->restingPhases_ & Component::kNoAnimation);
    if (c->animated_ && animation_ && animates != static_cast<bool>(c->inRosters_ & kInAnimation)) {
        if (animates) animation_->roster().Add(c, c->animationOrder_);
        else animation_->roster().Remove(c, c->animationOrder_);
        // Flipping the bit is right here, because the condition above has just found it to differ
        // from the wanted state.
        c->inRosters_ ^= kInAnimation;
    }
}

void Engine::WakeComponent(Component* c) {
    // Inside a template or scene build everything wakes together at its end, so Awake sees the
    // values the builder set (also when the builder switches an object off and on again).
    if (buildDepth_ > 0) {
        pendingWake_.push_back(c->Id());
        return;
    }
    if (!c->awoken_) {
        // Set before the call, so that waking the component again from inside its own Awake does
        // not repeat it.
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed or switched off its own object; OnEnable and Start are then
        // withheld. awoken_ stays set, so a later wake goes straight on to OnEnable.
        if (c->IsMarkedForDestroy() || !c->gameObject().activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
    // Every way into "woken, enabled and active" passes here.
    if (!c->started_) pendingStarts_.push_back({c->order_, c->Id()});
}

void Engine::Destroy(Object* object) {
    if (!object || object->markedForDestroy_) return;
    // The object stays in memory until the queue is flushed, so the caller's pointer holds for
    // now; a repeated Destroy returns at the test above.
    object->markedForDestroy_ = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // Everything below goes with it; mark it now so look-ups skip it this frame.
        std::vector<GameObject*>& all = markScratch_;
        all.clear();
        go->CollectDestroy(all);
        for (GameObject* o : all) {
            o->markedForDestroy_ = true;
            for (auto& c : o->components_) c->markedForDestroy_ = true;
        }
    }
    // Only the top object is queued; its children are freed with it.
    destroyQueue_.push_back(object->Id());
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;  // the whole root goes along
    Scene* s = object->scene_;
    if (!s || s == persistent_.get()) return;
    auto it = std::find_if(s->roots_.begin(), s->roots_.end(), [&](auto& p) { return p.get() == object; });
    if (it == s->roots_.end()) return;
    // Ownership leaves the list before the slot is erased, otherwise erasing would free the
    // object.
    auto self = std::move(*it);
    s->roots_.erase(it);
    object->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(self));
}

void Engine::DestroyComponentNow(Component* c) {
    routines_->StopAllFor(c->Id());
    // OnDisable pairs with an earlier OnEnable and OnDestroy with an earlier Awake, so a component
    // that never woke hears neither.
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    GameObject& go = c->gameObject();
    // Searched only now, since the callbacks may have changed the list. Erasing the slot frees c,
    // which must not be used after it.
    auto it = std::find_if(go.components_.begin(), go.components_.end(), [&](auto& p) { return p.get() == c; });
    if (it != go.components_.end()) go.components_.erase(it);
}

Engine::DestroyScratch& Engine::EnterDestroy() {
    // Destruction can nest through callbacks, so each depth has its own buffers. They are kept for
    // reuse, and growing the outer vector does not move the ones in use.
    if (destroyScratch_.size() <= destroyDepth_) destroyScratch_.push_back(std::make_unique<DestroyScratch>());
    return *destroyScratch_[destroyDepth_++];
}

void Engine::DestroyNow(GameObject* object) {
    // Noted up front, because a callback below may free the object, and the pointer could not be
    // asked for its id then.
    const ObjectId objectId = object->Id();
    DestroyScratch& scratch = EnterDestroy();
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{destroyDepth_};
    std::vector<GameObject*>& all = scratch.all;
    all.clear();
    object->CollectDestroy(all);
    std::vector<ObjectId>& comps = scratch.comps;
    comps.clear();
    for (GameObject* o : all)
        for (auto& c : o->components_) comps.push_back(c->Id());
    // All components are disabled before the first OnDestroy, so an OnDisable in this tree runs
    // before any of its siblings is told to clean up. Ids are resolved again in both passes, since
    // a callback may free a component.
    for (ObjectId id : comps) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (!c) continue;
        routines_->StopAllFor(id);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    for (ObjectId id : comps)
        if (auto* c = static_cast<Component*>(Object::Resolve(id)))
            if (c->awoken_) c->OnDestroy();
    // Callbacks may have moved it; take it from wherever it is owned now.
    if (!Object::Resolve(objectId)) return;
    ObjectList* owner = nullptr;
    if (object->parent_) owner = &object->parent_->children_;
    else if (object->scene_) owner = &object->scene_->roots_;
    if (!owner) return;
    auto it = std::find_if(owner->begin(), owner->end(), [&](auto& p) { return p.get() == object; });
    if (it == owner->end()) return;
    // Taken out of the owner's list before it is destroyed, so code run by the destructors does
    // not meet a half-destroyed entry there.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    owner->erase(it);
    doomed.reset();
}

void Engine::FlushDestroyQueue() {
    // Destroy callbacks can queue more; each handle is looked up again, so twice is harmless.
    for (int guard = 0; !destroyQueue_.empty() && guard < 64; ++guard) {
        DestroyScratch& scratch = EnterDestroy();
        struct Leave {
            std::size_t& depth;
            ~Leave() { --depth; }
        } leave{destroyDepth_};
        std::vector<ObjectId>& queue = scratch.queue;
        queue.clear();
        // Requests made during this pass go to the emptied queue and are handled by the next pass.
        queue.swap(destroyQueue_);
        for (ObjectId id : queue) {
            Object* o = Object::Resolve(id);
            // Already freed, for example with a parent that stood earlier in the queue.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
        }
    }
    if (!destroyQueue_.empty()) Log::Error("destroy queue still refilling after 64 passes; the rest waits a frame");
    // Packing costs a full walk, so it waits until more than 64 slots are dead and they make up
    // over a quarter: 100 of 300 qualifies (400 > 300), 100 of 500 does not.
    if (deadComponents_ > 64 && deadComponents_ * 4 > components_.size()) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->engineIndex_ = i;
        deadComponents_ = 0;
    }
}

GameObject* Engine::FindObjectByName(const std::string& name) const {
    // The scenes in loadedScenes() order, the persistent one last; the walk's stack keeps its room
    // from one search to the next (the search calls nothing that could search again).
    std::vector<GameObject*>& stack = findStack_;
    stack.clear();
    const std::size_t count = scenes_.size() + 1;
    for (std::size_t i = 0; i < count; ++i) {
        const Scene* s = i < scenes_.size() ? scenes_[i].get() : persistent_.get();
        if (!s) continue;  // the persistent scene is gone while the engine is torn down
        // Pushed in reverse so that the first root is popped first; with the children treated
        // alike, the search runs depth first in list order.
        for (auto it = s->roots_.rbegin(); it != s->roots_.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Skipping an object skips everything below it, because its children are never pushed.
            if (!o->activeSelf_ || o->markedForDestroy_) continue;
            if (o->name == name) {
                stack.clear();
                return o;
            }
            for (auto c = o->children_.rbegin(); c != o->children_.rend(); ++c) stack.push_back(c->get());
        }
    }
    return nullptr;
}

// Dead slots still count in the size until the list is packed.
std::size_t Engine::componentCount() const { return components_.size() - deadComponents_; }

// ---------------------------------------------------------------- frame phases

// Each pass notes its end first: components added during it run from the next frame on. The
// component's own flags (ready) are tested before the walk up its hierarchy, the dearer test.
#define FOR_EACH_LIVE_COMPONENT(ready, body)                                                  \
    do {                                                                                      \
        const std::size_t n_ = components_.size();                                            \
        for (std::size_t i_ = 0; i_ < n_; ++i_) {                                             \
            Component* c = components_[i_];                                                   \
            if (!c || c->markedForDestroy_ || !c->enabled_ || !(ready) ||                     \
                !c->gameObject_->activeInHierarchy())                                         \
                continue;                                                                     \
            body;                                                                             \
        }                                                                                     \
    } while (0)

void Engine::RunStarts() {
    if (pendingStarts_.empty()) return;
    // As a walk over every component in creation order: what joined after the pass began, and
    // what wakes behind it, starts in the next frame's pass.
    const std::uint64_t limit = nextOrder_;
    // The batch was left empty by the last pass, so the swap hands its storage to pendingStarts_,
    // which collects the wakes made during this one.
    startBatch_.swap(pendingStarts_);
    pendingStarts_.clear();
    auto byOrder = [](const PendingStart& a, const PendingStart& b) { return a.order < b.order; };
    std::sort(startBatch_.begin(), startBatch_.end(), byOrder);
    std::uint64_t last = 0;
    std::size_t looked = 0;  // wakes during the pass already sorted into this pass or the next
    for (std::size_t k = 0; k < startBatch_.size(); ++k) {
        // Checked before each entry, as the last Start may have woken others. With orders 3, 7 and
        // 9 in the batch, a component 5 woken by 3 runs before 7; woken by 7, it waits for the
        // next frame.
        if (pendingStarts_.size() > looked) looked = TakeWakesAhead(k, looked, last, limit);
        const PendingStart pending = startBatch_[k];
        // Sorting puts entries for the same component side by side, so comparing with the last
        // order is enough.
        if (pending.order == last) continue;  // woken twice
        if (pending.order >= limit) {
            pendingStarts_.push_back(pending);
            // Counted as looked at, so TakeWakesAhead does not examine the entry again in this
            // pass.
            ++looked;
            continue;
        }
        last = pending.order;
        auto* c = static_cast<Component*>(Object::Resolve(pending.id));
        // The entry is dropped when the component cannot start now; WakeComponent queues it anew
        // when it is next woken, as long as started_ is false.
        if (!c || c->markedForDestroy_ || !c->enabled_ || c->started_ || !c->awoken_ ||
            !c->gameObject_->activeInHierarchy())
            continue;
        // Set first, because RefreshRosters admits only started components to the phases.
        c->started_ = true;
        RefreshRosters(c);
        c->Start();
    }
    startBatch_.clear();
}

std::size_t Engine::TakeWakesAhead(std::size_t from, std::size_t looked, std::uint64_t after, std::uint64_t limit) {
    // Wakes of components older than the pass and ahead of it join the rest of this pass; the
    // others wait for the next frame's pass.
    bool took = false;
    // Filters in place: kept is where the next entry that stays is written, and it never passes i.
    // The value returned becomes the caller's new looked count.
    std::size_t kept = looked;
    for (std::size_t i = looked; i < pendingStarts_.size(); ++i) {
        const PendingStart p = pendingStarts_[i];
        if (p.order > after && p.order < limit) {
            startBatch_.push_back(p);
            took = true;
        } else {
            pendingStarts_[kept++] = p;
        }
    }
    // Cuts off the tail left over from the entries moved to startBatch_.
    pendingStarts_.resize(kept);
    if (took)
        std::sort(startBatch_.begin() + static_cast<std::ptrdiff_t>(from), startBatch_.end(),
                  [](const PendingStart& a, const PendingStart& b) { return a.order < b.order; });
    return kept;
}

// The walk over one phase: a component whose phase is the base version leaves it when it is
// next met.
#define FOR_EACH_PHASE_COMPONENT(phase, unusedBit, body)                                      \
    phases_[phase].Walk(nextOrder_, [this](Component* c) {                                    \
        if (c->unusedPhases_ & (unusedBit)) {                                                 \
            LeaveRoster(c, phase);                                                            \
            return;                                                                           \
        }                                                                                     \
        if (c->markedForDestroy_ || !c->enabled_ || !c->started_ ||                           \
            !c->gameObject_->activeInHierarchy())                                             \
            return;                                                                           \
        body;                                                                                 \
    })

// A frame may run no fixed pass, one or several, depending on the time the clock has stored up.
// Each pass reaches its components before the next step is taken.
void Engine::RunFixedUpdates() {
    while (clock_.TakeFixedStep()) FOR_EACH_PHASE_COMPONENT(kFixedPhase, Component::kNoFixedUpdate, c->FixedUpdate());
    clock_.EndFixedSteps();
}

// The walk tests the flags again although the rosters are kept up to date, because an Update may
// disable or destroy a component that is still to come.
void Engine::RunUpdates() { FOR_EACH_PHASE_COMPONENT(kUpdatePhase, Component::kNoUpdate, c->Update()); }
void Engine::RunLateUpdates() { FOR_EACH_PHASE_COMPONENT(kLatePhase, Component::kNoLateUpdate, c->LateUpdate()); }

#undef FOR_EACH_PHASE_COMPONENT

// Goes over all registered components rather than a roster, so those that have not started or that
// rest from their phases are told as well.
void Engine::BroadcastApplicationPause(bool paused) { FOR_EACH_LIVE_COMPONENT(true, c->OnApplicationPause(paused)); }
void Engine::BroadcastApplicationQuit() { FOR_EACH_LIVE_COMPONENT(true, c->OnApplicationQuit()); }

#undef FOR_EACH_LIVE_COMPONENT

// ---------------------------------------------------------------- static conveniences

namespace SceneManager {
bool LoadScene(const std::string& name) { return Engine::Current().LoadScene(name); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) { return Engine::Current().LoadSceneAsync(name); }
std::string GetActiveSceneName() {
    Scene* s = Engine::Current().activeScene();
    // There is no active scene until one is loaded or a first root object is created; the name is
    // empty then.
    return s ? s->name() : std::string();
}
}  // namespace SceneManager

}  // namespace platform
