#pragma once
// The three ways the game reaches its managers:
// - Singleton<T>: a scene manager, only ever looked up among the loaded scenes, never made.
// - MonoSingleton<T>: looked up or made on demand; resolves duplicates and may keep its object
//   across scene loads.
// - Logic::Singleton<T>: a plain object (not in any scene) made on first use.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/loop/Engine.h"

// The readable, namespace-qualified name of a type ("Logic::Foo"); names objects made for a type.
std::string TypeFullName(const std::type_info& type);

template <class T>
class Singleton : public platform::Component {
public:
    // The cached manager while it lives, else the first active one among the loaded scenes, or
    // null. Never creates one, so a manager that ended with its scene is found again in the next.
    static T* GetInstance() {
        if (T* cached = instance.Get()) return cached;
        if (!platform::Engine::HasCurrent()) return nullptr;
        // A miss is remembered until some component may have become findable.
        if (missEpoch != 0 && missEpoch == platform::Engine::lookupEpoch()) return nullptr;
        T* found = platform::FindObjectOfType<T>();
        instance = found;
        missEpoch = found ? 0 : platform::Engine::lookupEpoch();
        return found;
    }

private:
    static inline platform::Ref<T> instance;
    static inline std::uint64_t missEpoch = 0;
};

template <class T>
class MonoSingleton : public platform::Component {
public:
    // Set on the object that became the instance.
    bool Used = false;

    static T* Instance() {
        if (!_hasInstance) FindOrCreateInstance();
        return _instance.Get();
    }
    static bool HasInstance() { return _hasInstance; }

    static void FindOrCreateInstance() {
        std::vector<T*> all = platform::FindObjectsOfType<T>();
        if (!all.empty())
            SetInstance(all.front());
        else
            Create(TypeFullName(typeid(T)));
    }

    static T* Create(const std::string& name) {
        if (_hasInstance) return _instance.Get();
        platform::GameObject* object = platform::GameObject::Create(name);
        T* component = object->AddComponent<T>();
        SetInstance(component);
        return component;
    }

    static void SetInstance(T* object) {
        _instance = object;
        _hasInstance = object != nullptr;
        if (object) object->Used = true;
    }

    // Keeps one instance: the first one already marked Used wins, every other copy is destroyed.
    void CheckDuplication() {
        T* self = static_cast<T*>(this);
        T* survivor = self;
        std::vector<T*> all = platform::FindObjectsOfType<T>();
        if (all.size() >= 2) {
            for (T* other : all) {
                if (other->Used) {
                    survivor = other;
                    break;
                }
                if (other != self) platform::Destroy(&other->gameObject());
            }
        }
        if (survivor != self) platform::Destroy(&gameObject());
        if (!_instance) {
            _instance = survivor;
            _hasInstance = survivor != nullptr;
            survivor->Used = true;
        }
    }

    void Awake() final {
        CheckDuplication();
        if (Used && CheckDontDestroyOnLoad()) platform::DontDestroyOnLoad(&gameObject());
        // Runs also on a duplicate that was just scheduled for destruction.
        OnAwake();
    }

    void OnDestroy() final {
        if (Used) {
            _hasInstance = false;
            _instance.Reset();
        }
        OnDestroyed();
    }

protected:
    virtual bool CheckDontDestroyOnLoad() { return false; }
    virtual void OnAwake() {}
    virtual void OnDestroyed() {}

private:
    static inline bool _hasInstance = false;
    static inline platform::Ref<T> _instance;
};

namespace Logic {

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    // Shared ownership: a caller that still holds the old object after Destroy keeps it alive,
    // while the next Instance makes a fresh one.
    static std::shared_ptr<T> Instance() {
        if (!instance) instance = std::make_shared<T>();
        return instance;
    }

    virtual void Init() {}
    virtual void Destroy() { instance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::shared_ptr<T> instance;
};

}  // namespace Logic
