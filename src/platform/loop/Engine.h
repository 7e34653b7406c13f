#pragma once
// The engine context: loaded scenes, the component list in creation order, the destroy queue,
// templates, scene builders, the clock, routines and tweens. One Engine is current at a time;
// the game's static look-ups (find by type, Time, scene loads) go through it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/objects/ComponentRoster.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/Scene.h"

namespace platform {

class RoutineScheduler;
class TweenManager;
class AnimationSystem;
class InputSystem;

using SceneBuilder = std::function<void(Scene&)>;
using TemplateBuilder = std::function<void(GameObject&)>;

// Frame-rate and display settings asked for by the game; only the window acts on them.
struct DeviceSettings {
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool neverSleep = false;
};

class Engine {
public:
    explicit Engine(ClockMode mode = ClockMode::Simulated);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    AnimationSystem& animation() { return *animation_; }
    InputSystem& input() { return *input_; }
    DeviceSettings& device() { return device_; }

    // --- scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Requests a single-mode load, applied at the scene-change point of the frame. Returns false
    // (and logs) when no builder has that name.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads at once (used at start-up before the first frame, and by tests).
    bool LoadSceneNow(const std::string& name);
    Scene* activeScene() const { return active_; }
    Scene* dontDestroyScene() const { return persistent_.get(); }
    std::vector<Scene*> loadedScenes() const;
    int AddActiveSceneChangedListener(std::function<void(const std::string&, const std::string&)> fn);
    void RemoveActiveSceneChangedListener(int token);

    // --- objects ---
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const;
    std::vector<std::string> TemplateNames() const;
    // Builds a template's object tree under parent (or as a root of the active scene); its
    // components wake once the whole tree is built, so Awake sees the template's values.
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    void Destroy(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // Holds Awake/OnEnable of new components until the matching End (nests).
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_)
            if (c && !c->IsMarkedForDestroy() && c->isActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->IsMarkedForDestroy() && c->isActiveAndEnabled())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    GameObject* FindObjectByName(const std::string& name) const;
    // The component is registered with this engine (and not yet destroyed here).
    bool Holds(const Component* c) const {
        return c && c->engineIndex_ < components_.size() && components_[c->engineIndex_] == c;
    }

    // --- the frame (Runner calls these in its fixed order) ---
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void ApplySceneChange();
    void FlushDestroyQueue();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    std::size_t componentCount() const;
    // Changes whenever a component may have become findable (added, enabled, activated), so a
    // look-up that found nothing can be trusted until it changes.
    // One counter for the whole process, so an epoch never repeats across engines.
    static std::uint64_t lookupEpoch() { return lookupEpoch_; }
    static void BumpLookupEpoch() { ++lookupEpoch_; }

private:
    friend class GameObject;
    friend class Component;
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void WakeComponent(Component* c);
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    void SwitchToScene(const std::string& name);
    void NotifyActiveSceneChanged(const std::string& oldName, const std::string& newName);

    Clock clock_;
    DeviceSettings device_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AnimationSystem> animation_;  // animators and particle systems
    std::unique_ptr<InputSystem> input_;          // pointer and back-key queue of this engine
    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::map<std::string, TemplateBuilder> templates_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    mutable std::vector<GameObject*> findStack_;  // FindObjectByName's walk
    Scene* active_ = nullptr;
    std::vector<Component*> components_;  // creation order; null where destroyed
    std::size_t deadComponents_ = 0;
    // Components woken or switched on before they started, with their order: the start pass
    // looks at these only (components woken and switched off again wait for their next wake).
    struct PendingStart {
        std::uint64_t order;
        ObjectId id;
    };
    std::vector<PendingStart> pendingStarts_;
    std::vector<PendingStart> startBatch_;  // the start pass's own list, kept to allocate nothing
    std::size_t TakeWakesAhead(std::size_t from, std::size_t looked, std::uint64_t after, std::uint64_t limit);
    // Per-frame phases walk only the components that can run in them, in creation order: an
    // inactive, disabled or not yet started component is out of every phase, and one whose
    // phase turns out to be the empty base version leaves that phase for good.
    enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kPhaseCount };
    static constexpr std::uint8_t kInAnimation = 1u << kPhaseCount;
    ComponentRoster phases_[kPhaseCount];
    std::uint64_t nextOrder_ = 1;
    // Puts the component into the passes it can run in now and takes it out of the others.
    void RefreshRosters(Component* c);
    void LeaveRoster(Component* c, Phase phase);
    std::vector<ObjectId> destroyQueue_;
    // Scratch of the destroy path, kept so a frame's destroys allocate nothing: one set per
    // nesting depth (a destroy callback may load a scene, which destroys in turn).
    struct DestroyScratch {
        std::vector<ObjectId> queue;
        std::vector<GameObject*> all;
        std::vector<ObjectId> comps;
    };
    std::vector<std::unique_ptr<DestroyScratch>> destroyScratch_;
    std::size_t destroyDepth_ = 0;
    std::vector<GameObject*> markScratch_;
    DestroyScratch& EnterDestroy();
    std::vector<ObjectId> pendingWake_;
    // The wakes a build's end goes through, one list per nesting depth (an Awake may build too).
    std::vector<std::unique_ptr<std::vector<ObjectId>>> wakeScratch_;
    std::size_t wakeDepth_ = 0;
    int buildDepth_ = 0;
    static inline std::uint64_t lookupEpoch_ = 1;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    std::map<int, std::function<void(const std::string&, const std::string&)>> sceneListeners_;
    int nextListener_ = 1;
    Engine* previous_ = nullptr;
};

// Static conveniences in the style the game is written in.
namespace SceneManager {
bool LoadScene(const std::string& name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
std::string GetActiveSceneName();
}  // namespace SceneManager

template <class T>
T* FindObjectOfType() { return Engine::Current().FindObjectOfType<T>(); }
template <class T>
std::vector<T*> FindObjectsOfType() { return Engine::Current().FindObjectsOfType<T>(); }
GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);

}  // namespace platform
