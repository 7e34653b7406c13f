/*
 * Each finder keeps its own static lookup; the effects and the camera can come back null, so
 * callers must check them.
 */
#include "board/BoardPresentation.h"

#include "board/InterfaceLookup.h"

IBoardEffects* FindBoardEffects() {
    static InterfaceLookup<IBoardEffects> lookup;
    return lookup.Get();
}

bool IsLevelEditorPresent() {
    static InterfaceLookup<ILevelEditorPresence> lookup;
    return lookup.Get() != nullptr;
}

IBoardCamera* FindBoardCamera() {
    static InterfaceLookup<IBoardCamera> lookup;
    return lookup.Get();
}
