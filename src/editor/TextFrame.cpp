#include "editor/TextFrame.h"

#include <string>

#include "platform/loop/Clock.h"

void TextFrame::Start() { StartRoutine(Refresh()); }

platform::Routine TextFrame::Refresh() {
    for (;;) {
        co_await platform::WaitForSeconds(0.1f);
        Show(platform::Time::deltaTime());
    }
}

void TextFrame::Show(float frameSeconds) {
    if (!(frameSeconds > 0.f)) return;  // no frame has a length yet
    _timedelta = 1.f / (frameSeconds * 60.f);
    // A hair above the truncation: in floats a frame of 1/59 s comes out at 58.99999 and would read 58.
    _nowFrame = static_cast<int>(_timedelta * 60.f + 1e-3f);
    if (platform::Text* label = _frameText.Get()) {
        label->text = std::to_string(_nowFrame);
        label->color = ColourOf(_nowFrame);
    }
}

platform::Color TextFrame::ColourOf(int fps) {
    if (fps < 30) return {1.f, 0.f, 0.f, 1.f};
    if (fps < 40) return {1.f, 1.f, 0.f, 1.f};
    if (fps < 50) return {0.f, 0.f, 1.f, 1.f};
    return {0.f, 1.f, 0.f, 1.f};
}
