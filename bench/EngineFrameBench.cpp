#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "config/ScreenSize.hpp"
#include "engine/audio/SoundManager.hpp"
#include "engine/display/BitmapAnimation.hpp"
#include "engine/display/ClipAnimation.hpp"
#include "engine/display/Fader.hpp"
#include "engine/events/TickProvider.hpp"
#include "engine/fsm/NullState.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "platform/app/FrameSource.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"
#include "support/FakeClock.hpp"

// Counts every allocation of the benchmark executable, so that a frame of the
// engine's players can show it makes no new objects.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
// GCC takes this free for one of a pointer from the standard new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
#pragma GCC diagnostic pop
void operator delete[](void* p) noexcept { ::operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { ::operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { ::operator delete(p); }

namespace {
std::unique_ptr<MovieClip> steppedClip(int frames) {
    return std::make_unique<MovieClip>(frames, [](MovieClip& c, int k) {
        c.graphics().clear();
        c.graphics().beginFill(0x336699);
        c.graphics().drawRect(0, 0, 4 + k, 4);
    });
}
}  // namespace

// One frame with the engine's players running on the ticks: the game machine,
// a looping bitmap animation, a looping clip animation, a fader going back and
// forth and a sound fade going on (the argument picks them: 1, 2, 4, 8).
// Reports allocations per frame: 0, but for the fader's new step entry per fade.
static void BM_EngineFrameAllocations(benchmark::State& state) {
    const ScreenSize screen(800, 480);
    FakeClock clock;
    FrameSource frames(clock);
    TickProvider ticks(frames);
    StateMachine machine;
    NullState idle;
    machine.primeStates(idle);
    machine.changeState<NullState>();
    ticks.addFixed(&machine, &StateMachine::update);

    const long players = state.range(0);
    auto bitmapClip = steppedClip(15), liveClip = steppedClip(15);
    NoBitmapUploader none;
    BitmapAnimation bitmaps(ticks.fixedTick, none);
    bitmaps.prepareClip(*bitmapClip, 30);
    bitmaps.loop = true;
    if (players & 1) bitmaps.playFromStart();
    ClipAnimation clip(ticks.fixedTick);
    clip.prepareClip(*liveClip, 30);
    clip.loop = true;
    if (players & 2) clip.playFromStart();

    Fader fader(ticks.fixedTick, 0, screen.stageWidth, screen.stageHeight);
    bool fadingIn = true;
    fader.complete.add([&] {
        fadingIn = !fadingIn;
        fadingIn ? fader.fadeIn(1) : fader.fadeOut(1);
    });
    if (players & 4) fader.fadeIn(1);

    SoundManager sound(ticks.absoluteTick);
    ticks.start();
    long frameCount = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        // Keep a fade running: it ends every 60 frames and starts again.
        if ((players & 8) && frameCount % 60 == 0) {
            sound.volume(1);
            sound.fadeOut(1);
        }
        clock.advance(16);
        frames.enterFrame.dispatch();
        ++frameCount;
    }
    state.counters["allocs/frame"] = double(allocations.load() - before) / double(frameCount ? frameCount : 1);
}
BENCHMARK(BM_EngineFrameAllocations)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15);
