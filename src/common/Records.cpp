/*
 * Builds the fallback block behaviour: the flags set here are on, while the three side pops and
 * AntiBomb stay false from their initialisers.
 */
#include "common/Records.h"

BlockProperty DefaultBlockProperty() {
    BlockProperty property;
    property.depth = EDepth::NORMAL;
    property.moveProperty.Swap = true;
    property.moveProperty.Drop = true;
    property.moveProperty.AnotherDrop = true;
    property.moveProperty.AnotherSwap = true;
    property.popProperty.ColorPop = true;
    property.popProperty.BombPop = true;
    property.popProperty.Break = true;
    property.popProperty.AnotherPop = true;
    return property;
}
