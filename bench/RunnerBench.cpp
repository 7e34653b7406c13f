// Frames per second of the frame loop with a full scene's worth of busy objects: each one updates,
// runs a routine and keeps a tween going, as blocks on a board do while they idle and bob.
#include <benchmark/benchmark.h>

#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/routines/Routine.h"
#include "platform/tweens/Tween.h"

namespace platform {
namespace {

Routine Pulse(int* beats) {
    for (;;) {
        co_await WaitForSeconds(0.25f);
        ++*beats;
        co_await NextFrame{};
    }
}

class Bobber : public Component {
public:
    int beats = 0;
    float phase = 0.f;

    void Start() override {
        StartRoutine(Pulse(&beats));
        Bob();
    }
    void Update() override { phase += Time::deltaTime(); }

private:
    // Restarted from its own completion, so a tween is always running.
    void Bob() {
        up_ = !up_;
        Tweens::LocalMove(transform(), {transform().localPosition.x, up_ ? 0.2f : 0.f, 0.f}, 0.5f).OnComplete([this] {
            Bob();
        });
    }
    bool up_ = false;
};

void RunnerFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    Runner runner(engine);
    const int objects = static_cast<int>(state.range(0));
    Tweens::SetCapacity(objects + 16, 16);
    for (int i = 0; i < objects; ++i) {
        GameObject* o = GameObject::Create("Bobber");
        o->transform().localPosition = {static_cast<float>(i % 40), static_cast<float>(i / 40), 0.f};
        o->AddComponent<Bobber>();
    }
    runner.RunFrames(2);  // every object has started

    for (auto _ : state) runner.RunFrame();

    state.SetItemsProcessed(state.iterations());  // items are frames: items_per_second = frames/s
    state.counters["objects"] = objects;
    state.counters["routines"] = static_cast<double>(engine.routines().RunningCount());
    state.counters["tweens"] = static_cast<double>(engine.tweens().ActiveCount());
    Log::SetQuiet(false);
}
BENCHMARK(RunnerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
