#pragma once
// The editor scene's start object: when the scene starts it loads the level tables, readies the
// stage progress and the pooled object store, then starts the editor, in that order.
#include "editor/MapEditor.h"
#include "platform/objects/GameObject.h"

class EditorEngine : public platform::Component {
public:
    platform::Ref<MapEditor> editor;

    void Start() override;
};
