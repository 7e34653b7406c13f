#pragma once
// Put on the objects of the long-lived services by the start-up scene: from its start on, the
// object (with the whole root it sits under) survives every later scene load.
#include "platform/objects/GameObject.h"

class DontDestroy : public platform::Component {
public:
    void Start() override { platform::DontDestroyOnLoad(&gameObject()); }
};
