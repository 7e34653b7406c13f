#pragma once
// The nine turn states of a stage.
#include "engine/logic/BonusBombLogic.h"
#include "engine/logic/CombineBombLogic.h"
#include "engine/logic/DropLogic.h"
#include "engine/logic/ItemCreateLogic.h"
#include "engine/logic/MapSettingLogic.h"
#include "engine/logic/ObstacleLogic.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/VictoryLogic.h"
#include "engine/logic/WaitUserInputLogic.h"
