// Combination blasts started on a cell. The blast patterns arrive with the combination blasts.
#include "board/GameTile.h"

void GameTile::RegisterCombinePop(ECombine /*combine*/, EColor /*color*/) {}
