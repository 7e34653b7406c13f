#pragma once
// Checks on built object trees, for the tests that walk every template: a clip event whose
// handler no component of its animator's object registers would never be answered, and the
// turn engine may be waiting on it.
#include <string>
#include <vector>

namespace platform {

class GameObject;

struct MissingAnimationHandler {
    std::string objectPath;  // from the root given, "Root/Child"
    std::string clip;
    std::string handler;
    float time = 0.f;
    std::string Describe() const;
};

// Every clip event of every animator in the tree (inactive parts included) whose handler is not
// registered on the animator's object.
std::vector<MissingAnimationHandler> FindMissingAnimationHandlers(const GameObject& root);

}  // namespace platform
