#pragma once
// The analytics facade: the dependency check and standard login event at start, the play-time
// events (30 to 70 minutes of play, each once a run, also to the attribution service) and named
// events with text parameters. The stage events go straight to the analytics service from their
// senders through LogStageEvent. The start-up loader starts it. It keeps its object across scene
// loads. Without an installed
// service every event is dropped silently.
#include <string>

#include "common/Singleton.h"
#include "platform/routines/Routine.h"
#include "platform/sdk/analytics/Analytics.h"
#include "services/StartupServices.h"

class FirebaseManager : public Singleton<FirebaseManager>, public IStartupAnalytics {
public:
    // Minutes of play after which a "Playing_<n>min" event is sent.
    static constexpr int PlayTimeMinutes[] = {30, 40, 50, 60, 70};

    void Awake() override;
    void Start() override;

    // Starts the dependency check; returns at once.
    void Init() override;
    // One event with one text parameter (the arrival-day event).
    void LogEvent(const std::string& name, const std::string& key, const std::string& value) override {
        FirebaseLogEvent(name, {{key, value}});
    }
    void FirebaseLogEvent(const std::string& name);
    void FirebaseLogEvent(const std::string& name, const platform::sdk::EventParameters& parameters);
    // Waits minutes of game time (a pause does not count), then sends the play-time event.
    platform::Routine CheckPlayTime(float minutes);

    // "Stage_Start", "Stage_Fail", "Stage_Clear"; in automatic play with the "Auto_" prefix.
    static void LogStageEvent(const std::string& name, bool automatic, const platform::sdk::EventParameters& parameters);
};
