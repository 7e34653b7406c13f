#pragma once
// The world map's automatic-play button: it switches automatic play on or off, and its label
// lists the stages picked for the world-map batch ("Auto 5, 8, 13").
#include "platform/objects/GameObject.h"
#include "platform/ui/Graphic.h"

class TemporaryScript : public platform::Component {
public:
    platform::Ref<platform::Text> text;  // scene value: the label
    int Count = 0;                       // the list length the label shows

    void Start() override;
    void Update() override;
    void OnClickAuto();
};
