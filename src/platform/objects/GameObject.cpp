/*
 * Keeps a tree of owned objects, working out world placement by climbing the parents on each
 * request but storing the active-in-hierarchy flag on each object. SetActive and SetParent compare
 * that stored flag with what it would be now and, on a difference, hand the subtree to
 * PropagateActive, which updates the flags first and then wakes or disables components. A parent
 * owns its children and components through unique pointers, and a scene owns its roots. Roster,
 * routine and wake work goes through the current Engine.
 */
#include "platform/objects/GameObject.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/routines/Routine.h"

namespace platform {

// ---------------------------------------------------------------- Transform

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Scales, then rotates, then moves. With world scale 2, world rotation 90 and position (5, 0),
// local (1, 0) becomes (2, 0), then (0, 2), then (5, 2). The calls to position() and rotationZ()
// recurse up to the root.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 s = lossyScale();
    float rad = rotationZ() * Mathf::Deg2Rad;
    float c = std::cos(rad), sn = std::sin(rad);
    Vector3 scaled{local.x * s.x, local.y * s.y, local.z * s.z};
    return position() + Vector3{scaled.x * c - scaled.y * sn, scaled.x * sn + scaled.y * c, scaled.z};
}

// Undoes TransformPoint in reverse order: subtract the position, rotate back, divide by the scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 s = lossyScale();
    float rad = -rotationZ() * Mathf::Deg2Rad;
    float c = std::cos(rad), sn = std::sin(rad);
    Vector3 d = world - position();
    Vector3 r{d.x * c - d.y * sn, d.x * sn + d.y * c, d.z};
    // An axis scaled to zero has no inverse, so it maps to 0 instead of infinity or NaN, which
    // would otherwise end up in localPosition through SetPosition.
    auto safeDiv = [](float v, float k) { return k == 0.f ? 0.f : v / k; };
    return {safeDiv(r.x, s.x), safeDiv(r.y, s.y), safeDiv(r.z, s.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    const Transform* p = parent();
    return p ? p->rotationZ() + localRotationZ : localRotationZ;
}

void Transform::SetRotationZ(float worldDegrees) {
    const Transform* p = parent();
    // Under a parent at 30 degrees, a world angle of 100 is stored as 70. Angles are not wrapped
    // to one turn.
    localRotationZ = p ? worldDegrees - p->rotationZ() : worldDegrees;
}

// Multiplies the local scales up the chain axis by axis; the rotations in between are not taken
// into account.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale) : localScale;
}

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
    // Components first (they may look at their object), then children.
    while (!components_.empty()) components_.pop_back();
    while (!children_.empty()) children_.pop_back();
}

bool GameObject::ActiveUnder(const GameObject* parent) const {
    return activeSelf_ && (!parent || parent->activeInHierarchy_);
}

// Climbs to the root, since scene_ is null on an object that has a parent.
Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool was = activeInHierarchy_;
    activeSelf_ = value;
    // Under an inactive parent the flag is false before and after, so only activeSelf_ changes and
    // no callback runs.
    if (was != ActiveUnder(parent_)) PropagateActive(was);
}

namespace {
// Scratch of the switch walks, one set per nesting depth (a callback may switch other objects):
// pooled copies go on and off many times a frame, and the walk allocates nothing once warm.
struct PropagateScratch {
    std::vector<GameObject*> order;
    std::vector<GameObject*> stack;
    std::vector<ObjectId> comps;
};
// Held by pointer so that growing this vector in a nested walk leaves the outer walk's references
// to its own set valid.
std::vector<std::unique_ptr<PropagateScratch>> g_propagateScratch;
std::size_t g_propagateDepth = 0;

class PropagateScope {
public:
    // Takes the set at the current depth and clears it; clear() keeps the capacity for the next
    // walk. The destructor gives the level back, so scopes must end in reverse order of their
    // creation.
    PropagateScope() {
        if (g_propagateScratch.size() <= g_propagateDepth) g_propagateScratch.push_back(std::make_unique<PropagateScratch>());
        scratch_ = g_propagateScratch[g_propagateDepth++].get();
        scratch_->order.clear();
        scratch_->stack.clear();
        scratch_->comps.clear();
    }
    ~PropagateScope() { --g_propagateDepth; }
    PropagateScope(const PropagateScope&) = delete;
    PropagateScope& operator=(const PropagateScope&) = delete;
    PropagateScratch& operator*() const { return *scratch_; }

private:
    PropagateScratch* scratch_;
};
}  // namespace

// Expects activeSelf_ and parent_ to be updated already, and wasActive to be the old stored state.
// Runs in three passes: collect the objects, flip their flags and refresh rosters, then run
// callbacks.
void GameObject::PropagateActive(bool wasActive) {
    if (!wasActive) Engine::BumpLookupEpoch();  // something may have become findable
    // Walk a snapshot: callbacks may reparent or create objects while we go.
    const PropagateScope scope;
    std::vector<GameObject*>& order = (*scope).order;
    std::vector<GameObject*>& stack = (*scope).stack;
    stack.push_back(this);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o != this && !o->activeSelf_) continue;  // its subtree does not change
        order.push_back(o);
        // Pushed in reverse so that the stack pops the first child first: parents come before
        // children, and siblings in list order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    // Exactly these objects change; callbacks below already see the new state.
    for (GameObject* o : order) o->activeInHierarchy_ = !wasActive;
    Engine& engine = Engine::Current();
    std::vector<ObjectId>& comps = (*scope).comps;
    for (GameObject* o : order)
        for (auto& c : o->components_) {
            comps.push_back(c->Id());
            engine.RefreshRosters(c.get());
        }
    // Works from ids, not pointers, because an earlier callback may have destroyed a later
    // component; an id that no longer resolves is skipped.
    for (ObjectId id : comps) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        if (!c || c->IsMarkedForDestroy()) continue;
        if (wasActive) {
            engine.routines().StopAllFor(c->Id());
            if (c->enabledCalled_) {
                // Cleared before the call, so a nested switch or SetEnabled inside OnDisable
                // cannot run it a second time.
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        } else if (c->gameObject().activeInHierarchy()) {
            engine.WakeComponent(c);
        }
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The walk starts at newParent itself, so making an object its own parent is refused too.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::Error("SetParent: '" + name + "' cannot become a child of its own descendant");
            return;
        }
    // World values depend on parent_, so they are read before the move.
    Vector3 world = transform_.position();
    float worldRot = transform_.rotationZ();
    bool was = activeInHierarchy_;

    std::unique_ptr<GameObject> self;
    auto take = [&](ObjectList& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    };
    // Also read before parent_ changes, as scene() climbs through it; a child that becomes a root
    // stays in this scene.
    Scene* oldScene = scene();
    if (parent_) take(parent_->children_);
    else if (scene_) take(scene_->roots_);
    // Nothing has been changed up to here, so returning leaves the object as it was.
    if (!self) {
        Log::Error("SetParent: '" + name + "' is not owned by a scene");
        return;
    }
    if (newParent) {
        parent_ = newParent;
        scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        Scene* target = oldScene ? oldScene : Engine::Current().activeScene();
        scene_ = target;
        target->roots_.push_back(std::move(self));
    }
    // Position and rotation are restored, but localScale stays, so the world scale may change with
    // the new parent.
    if (worldPositionStays) {
        transform_.SetPosition(world);
        transform_.SetRotationZ(worldRot);
    }
    if (was != ActiveUnder(parent_)) PropagateActive(was);
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Gives the list that owns the object: its parent's children, its scene's roots, or null when it
// has neither.
static ObjectList* siblingList(GameObject* o) {
    if (o->parent()) return const_cast<ObjectList*>(&o->parent()->children());
    Scene* s = o->scene();
    return s ? const_cast<ObjectList*>(&s->roots()) : nullptr;
}

int GameObject::GetSiblingIndex() const {
    auto* list = siblingList(const_cast<GameObject*>(this));
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

// The index counts positions after removal: in [A, B, C, D], moving A to 2 gives [B, C, A, D].
// Values out of range are clamped, which SetAsLastSibling relies on.
void GameObject::SetSiblingIndex(int index) {
    auto* list = siblingList(this);
    if (!list) return;
    int cur = GetSiblingIndex();
    int last = static_cast<int>(list->size()) - 1;
    index = std::clamp(index, 0, last);
    if (index == cur) return;
    auto self = std::move((*list)[cur]);
    list->erase(list->begin() + cur);
    list->insert(list->begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Set before registration, because accessors such as transform() and name() dereference it.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine::Current().RegisterComponent(raw);
    return raw;
}

// Lists the object before its descendants, inactive ones included.
void GameObject::CollectDestroy(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto& c : children_) c->CollectDestroy(out);
}

GameObject* GameObject::Create(const std::string& n, GameObject* parent) {
    return Engine::Current().CreateObject(n, parent);
}

GameObject* GameObject::Find(const std::string& n) { return Engine::Current().FindObjectByName(n); }

// ---------------------------------------------------------------- Component

Component::~Component() {
    // The check lets a component be destroyed when no engine is current.
    if (Engine::HasCurrent()) Engine::Current().UnregisterComponent(this);
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (value) Engine::BumpLookupEpoch();
    if (Engine::HasCurrent()) Engine::Current().RefreshRosters(this);
    // On an inactive object only the flag and the rosters change; PropagateActive deals with the
    // component when the object is switched on.
    if (!gameObject_->activeInHierarchy() || IsMarkedForDestroy()) return;
    if (value) {
        Engine::Current().WakeComponent(this);
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::SetResting(std::uint8_t phase, bool resting) {
    if (static_cast<bool>(restingPhases_ & phase) == resting) return;
    // The early return has shown that the bit differs, so flipping it sets the wanted value. This
    // needs phase to be a single bit.
    restingPhases_ ^= phase;
    // A constructor may call this before AttachComponent has registered the component, as
    // ParticleSystem does; the bit is then just stored.
    if (Engine::HasCurrent() && Engine::Current().Holds(this)) Engine::Current().RefreshRosters(this);
}
void Component::SetFixedUpdateResting(bool resting) { SetResting(kNoFixedUpdate, resting); }
void Component::SetAnimationResting(bool resting) { SetResting(kNoAnimation, resting); }

void Destroy(GameObject* object) {
    if (object) Engine::Current().Destroy(object);
}
void Destroy(Component* component) {
    if (component) Engine::Current().Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }

}  // namespace platform
