#pragma once
// The result popup of a cloud save or load: one child object per result, the one of its code
// shown. Not a popup of the popup base: the back key removes it with the hub's other strays, and
// its close button destroys it.
#include <array>

#include "platform/objects/GameObject.h"

class SaveAndLoadLog : public platform::Component {
public:
    // Child names by result; code 4 and every code but 0, 1, 2 and 5 show the load failure.
    static constexpr std::array<const char*, 5> ResultNames = {"SaveSuccess", "LoadSuccess", "SaveFail", "LoadFail",
                                                                "LoadFail_NotNetwork"};

    // Scene values: the five result objects, in the order of ResultNames.
    std::array<platform::Ref<platform::GameObject>, 5> results;

    void OnPopup(int code);
    void OnClickXButton();
    // The index in results that a code shows.
    static int ResultIndex(int code);
};
