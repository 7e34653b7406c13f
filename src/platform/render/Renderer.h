#pragma once
// Drawing data on scene objects. Headless nothing is drawn; the desktop back end reads these
// components. A renderer draws while it is enabled and its object is active.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Sprite.h"

namespace platform {

// Shared drawing settings; several renderers may hold one, so changing it changes them all
// (the lightning scrolls its materials' texture offsets this way).
struct Material {
    std::string name;
    Vector2 mainTextureOffset;
    Color color = Color::White();
    // Named shader values (a shine band's "_Width"); one never set reads as 0.
    std::map<std::string, float> floats;
    void SetFloat(const std::string& key, float value) { floats[key] = value; }
    float GetFloat(const std::string& key) const {
        auto it = floats.find(key);
        return it == floats.end() ? 0.f : it->second;
    }
};

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::shared_ptr<Material> material;

    // Position of the renderer's layer in the sorting-layer table; an unknown name sorts as
    // "Default" does.
    int sortingLayerValue() const;
    // Draw order: lower layers first, then lower sorting orders.
    static bool DrawsBefore(const Renderer& a, const Renderer& b);
};

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = Color::White();  // tint
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

// The area of its sprite at its transform clips the sprites that interact with masks.
class SpriteMask : public Component {
public:
    Sprite sprite;
};

// Draws the mesh of a component on the same object (a world text).
class MeshRenderer : public Renderer {
public:
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace platform
