#pragma once
// A development display: the frames per second of the last frame, refreshed ten times a second and
// coloured from red (below 30) through yellow and blue to green (50 and above).
#include "platform/objects/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Graphic.h"

class TextFrame : public platform::Component {
public:
    platform::Ref<platform::Text> _frameText;  // scene value: the label
    int _nowFrame = 0;
    float _timedelta = 0.f;
    int _lowFrame = 0;

    void Start() override;
    // Shows the rate of a frame that lasted frameSeconds.
    void Show(float frameSeconds);
    static platform::Color ColourOf(int framesPerSecond);

private:
    platform::Routine Refresh();
};
