#pragma once
// Scene objects: a hierarchy of GameObjects, each with a Transform and a list of components.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/KeptBlocks.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class GameObject;
class Component;
class Scene;
class Engine;
class Routine;
class Animated;
class RoutineHandle;

// Position, scale and z-rotation relative to the parent (2D plane with depth in z).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vector3 localPosition = Vector3::Zero();
    Vector3 localScale = Vector3::One();
    float localRotationZ = 0.f;  // degrees, counter-clockwise

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 position() const;           // world position
    void SetPosition(Vector3 world);    // keeps the parent, moves in world space
    float rotationZ() const;            // world z-rotation in degrees
    void SetRotationZ(float worldDegrees);
    Vector3 lossyScale() const;
    // Maps a point given in this transform's local frame to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    GameObject& owner_;
};

class GameObject;
// The children of an object, the roots of a scene. In kept blocks: the lists of an object made
// after another went take no heap allocation.
using ObjectList = KeptVector<std::unique_ptr<GameObject>>;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive, SetParent and creation: the frame asks it for every component.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    // Moves this object under a new parent (null = root of its scene). With worldPositionStays the
    // world position is kept, otherwise the local values are kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    const ObjectList& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    GameObject* FindChild(const std::string& childName) const;  // direct children, by name

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const KeptVector<std::unique_ptr<Component>>& components() const { return components_; }

    // Creates a root object in the active scene.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    static GameObject* Find(const std::string& name);  // first active object of that name

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    Component* AttachComponent(std::unique_ptr<Component> c);
    void PropagateActive(bool wasActive);
    // Whether this object would be active in the hierarchy under that parent.
    bool ActiveUnder(const GameObject* parent) const;
    void CollectDestroy(std::vector<GameObject*>& out);

    Transform transform_{*this};
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // this object and every parent active
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // only roots hold it; children ask their root
    ObjectList children_;
    KeptVector<std::unique_ptr<Component>> components_;
};

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return gameObject_->transform(); }
    const std::string& name() const { return gameObject_->name; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

    template <class T>
    T* GetComponent() const { return gameObject_->GetComponent<T>(); }

    // Resumable routines that run on this component; they stop when it is destroyed or its
    // object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Calls fn after delay seconds of game time (a routine under the hood).
    RoutineHandle Invoke(std::function<void()> fn, float delay);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions mark the phase as unused, so the frame skips it for this component from
    // then on (most components have no per-frame work).
    virtual void Update() { unusedPhases_ |= kNoUpdate; }
    virtual void FixedUpdate() { unusedPhases_ |= kNoFixedUpdate; }
    virtual void LateUpdate() { unusedPhases_ |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;
    // A component whose fixed step has nothing to do for now leaves that pass (keeping its place
    // in it) until it asks back in; the pass then meets it exactly where it would have.
    void SetFixedUpdateResting(bool resting);
    // The same for the animation pass, for an animated component that has nothing to advance.
    void SetAnimationResting(bool resting);

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    friend class AnimationSystem;
    static constexpr std::uint8_t kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4, kNoAnimation = 8;
    void SetResting(std::uint8_t phase, bool resting);
    std::uint8_t unusedPhases_ = 0;
    std::uint8_t restingPhases_ = 0;  // phases the component sits out for now (same bits)
    std::uint8_t inRosters_ = 0;  // bit per engine pass roster the component is in
    std::size_t engineIndex_ = 0;
    std::uint64_t order_ = 0;            // when it joined the engine: its place in every pass
    Animated* animated_ = nullptr;       // its animation, when the animation pass advances it
    std::uint64_t animationOrder_ = 0;   // its place in the animation pass
};

// Destroy is always deferred to the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

}  // namespace platform

#include "platform/objects/GameObject.inl"
