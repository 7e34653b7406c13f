#pragma once
// Entry of the game scene: display settings, the pooled object store, then the turn loop.
#include "common/Singleton.h"

class PlayManager : public Singleton<PlayManager> {
public:
    void Start() override;
};
