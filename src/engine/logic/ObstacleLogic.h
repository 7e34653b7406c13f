#pragma once
// Runs the end-of-move obstacle phase once per move, then goes back to the cascade or on
// to waiting for input.
#include "engine/logic/LogicState.h"

namespace LogicStates {

class ObstacleLogic : public FreshLogicState<ObstacleLogic> {
public:
    // False from the moment a move is spent until that move's obstacle phase starts.
    static inline bool ObstacleActive = true;
    // Hit-point totals of lava and bandages as the obstacle phase last left them.
    static inline int LavaCount = 0;
    static inline int BandageCount = 0;

    // Set by Enter when it opened a broken rainbow box in place of the obstacle phase.
    bool isRainbowBoxOpen = false;

    void Enter() override;
    void Update() override;
    void Exit() override;
};

}  // namespace LogicStates
