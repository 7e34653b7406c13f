#include "board/BoardRules.h"

#include "board/InterfaceLookup.h"

IBoardRules* IBoardRules::Current() {
    static InterfaceLookup<IBoardRules> lookup;
    return lookup.Get();
}
