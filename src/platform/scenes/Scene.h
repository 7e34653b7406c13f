#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"

namespace platform {

// A loaded scene owns its root objects.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const ObjectList& roots() const { return roots_; }

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    ObjectList roots_;
};

// Handle of a background scene load: activation waits until allowSceneActivation is set.
struct AsyncOperation {
    std::string sceneName;
    bool allowSceneActivation = true;
    bool isDone = false;
    float progress = 0.f;  // 0.9 while activation is held, 1 once done
};

}  // namespace platform
