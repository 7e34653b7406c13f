#pragma once
// Animation events that carry a sound number ("Play" with an int) play that effect of the sound
// manager's table. The roulette, the relic drop and the mission-item flight call Play directly.
#include "platform/animation/AnimationEvents.h"
#include "platform/objects/GameObject.h"
#include "services/SoundManager.h"

class AnimationListener : public platform::Component, public platform::AnimationEventTarget {
public:
    AnimationListener();

    // Numbers outside the table, and the two unused numbers 25 and 39, play nothing.
    void Play(int number);

    // The clip field of a table number, or null for a number without one.
    static SoundManager::Clip SoundManager::*ClipField(int number);
};
