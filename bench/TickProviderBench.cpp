#include "engine/events/TickProvider.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "engine/fsm/NullState.hpp"
#include "support/FakeClock.hpp"

#include <benchmark/benchmark.h>

// One frame: timer read, clamp and the three dispatches, with the game
// machine on the clamped tick and a listener on each of the others.
static void BM_TickProviderFrame(benchmark::State& state) {
    FakeClock clock;
    FrameSource frames(clock);
    TickProvider ticks(frames);
    StateMachine machine;
    NullState idle;
    machine.primeStates(idle);
    machine.changeState<NullState>();
    double sum = 0;
    ticks.addAbsolute([&](double s) { sum += s; });
    ticks.addFixed(&machine, &StateMachine::update);
    ticks.add([&](double s) { sum += s; });
    ticks.start();
    for (auto _ : state) {
        clock.advance(16);
        frames.enterFrame.dispatch();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_TickProviderFrame);
