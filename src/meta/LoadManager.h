#pragma once
// The start-up: the first scene's LoadDummy opens "LoadScene", whose LoadManager brings up the
// long-lived services in a fixed order while "MainScene" loads behind it with its activation
// held. After each step the bar (LoadingBarController) fills toward a target and the loader
// waits for it; at the end "MainScene" is let in.
#include <memory>

#include "platform/objects/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/scenes/Scene.h"
#include "platform/ui/Graphic.h"

class LoadDummy : public platform::Component {
public:
    static constexpr const char* kLoadScene = "LoadScene";
    void Start() override;

private:
    platform::Routine Dummy();
};

class LoadingBarController : public platform::Component {
public:
    platform::Ref<platform::Image> _mImage;  // a filled image: its fill is the bar

    int Persent() const { return _Persent; }
    void Persent(int value) { _Persent = value; }
    bool Checking() const { return _Checking; }
    void Checking(bool value) { _Checking = value; }

    void Awake() override;

private:
    platform::Routine LoadingBarCheck();
    int _Persent = 0;
    bool _Checking = false;
};

class LoadManager : public platform::Component {
public:
    static constexpr const char* kMainScene = "MainScene";
    // With a network the loader waits for the store's prices; a store that never answers is
    // given this long before the map opens without them.
    static constexpr float StoreWaitLimit = 10.f;

    platform::Ref<LoadingBarController> LoadingGauge;

    void Start() override;
    // The background load of "MainScene" while the loader runs.
    const std::shared_ptr<platform::AsyncOperation>& mainScene() const { return mainScene_; }
    // The loader has let "MainScene" activate.
    bool finished() const { return finished_; }

private:
    platform::Routine Loader();
    // Sets the bar's target and waits until the bar reports that it reached it.
    platform::Routine FillTo(int percent);
    bool StoreReady() const;

    std::shared_ptr<platform::AsyncOperation> mainScene_;
    bool finished_ = false;
};
