#pragma once

#include "Game.hpp"
#include "Loftwhack.hpp"
#include "config/Strokes.hpp"
#include "data/StoreManager.hpp"
#include "engine/fsm/StateMachine.hpp"
#include "model/Delivery.hpp"
#include "display/stadium/BallAnimator.hpp"
#include "model/Delivery.hpp"
#include "model/GameState.hpp"
#include "platform/analytics/AnalyticsLogger.hpp"
#include "platform/app/Random.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/RuntimeDisplay.hpp"
#include "services/DeliveryManager.hpp"
#include "services/HelpScreens.hpp"
#include "states/Pause.hpp"
#include "states/delivery/BallApproaching.hpp"
#include "states/game/InitDelivery.hpp"
#include "states/game/PlaySixtySecs.hpp"
#include "states/delivery/DeliveryGame.hpp"
#include "support/TestRuntime.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The whole game as the executable runs it (the main class on the runtime,
// with its stage and its stores on real files), on the test runtime's fake
// clock, taking keys and pointer presses the real way. Headless, nothing is
// drawn: the stage takes the pointer without a renderer. Drawn, the stage is
// drawn and presented every frame through the executable's own display.
class GameHarness {
public:
    enum class Screen { Headless, Drawn };

    GameHarness(AnalyticsLogger& analytics, int width = 1280, int height = 720, Screen screen = Screen::Headless)
        : GameHarness(analytics, ownRandom_, width, height, screen) {}
    // The game draws from `random`, which outlives the harness.
    GameHarness(AnalyticsLogger& analytics, Random& random, int width = 1280, int height = 720,
                Screen screen = Screen::Headless)
        : rt(width, height), stage(width, height) {
        if (screen == Screen::Drawn) {
            display = std::make_unique<RuntimeDisplay>(rt.runtime, stage);
        } else {
            input_.push_back(rt.runtime.pointerDown.connect(
                [this](const PointerInput& p) { stage.handlePointerDown(p.x, p.y, p.touch); }));
            input_.push_back(rt.runtime.pointerUp.connect(
                [this](const PointerInput& p) { stage.handlePointerUp(p.x, p.y, p.touch); }));
            input_.push_back(rt.runtime.pointerMove.connect(
                [this](const PointerInput& p) { stage.handlePointerMove(p.x, p.y, p.touch); }));
        }
        // Drawn, the stadium's pictures go to the renderer's textures as the
        // game's do; headless they stay in their bitmaps.
        BitmapUploader& uploader = display ? static_cast<BitmapUploader&>(display->renderer().textures()) : noUploads_;
        app = std::make_unique<Loftwhack>(rt.runtime, stage, analytics, random, uploader);
    }
    ~GameHarness() {
        app.reset();
        rt.runtime.deferredDestruction().destroyPending();
    }

    Game& game() const { return *app->game; }
    bool built() const { return game().pauseState != nullptr; }
    template <typename S>
    bool in() const {
        return built() && game().currentState() == game().fsm->heldState<S>();
    }
    bool helpUp() const {
        return built() && game().helpScreens->overlay().parent() == game().container.get() &&
               game().helpScreens->overlay().visible();
    }
    bool pauseMenuOpen() const { return built() && game().pauseState->isOpen(); }

    // One frame of the fake clock.
    bool frame(std::int64_t ms = 16) { return rt.frame(ms); }
    // Frames until `done` holds or `limitMs` of fake time have passed; false when it never held.
    bool runUntil(const std::function<bool()>& done, std::int64_t limitMs, std::int64_t ms = 16) {
        const std::int64_t end = rt.now() + limitMs;
        while (!done()) {
            if (rt.now() >= end || rt.runtime.isExiting()) return false;
            frame(ms);
        }
        return true;
    }

    // A click in the middle of what an object draws, through the window.
    void click(const DisplayObject& target) {
        const Rectangle r = target.getBounds(&stage);
        rt.click(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    }

    // Every delivery manager whose ball is on its way to the bat, oldest first.
    std::vector<DeliveryManager*> ballsApproaching() const {
        std::vector<DeliveryManager*> found;
        if (!built()) return found;
        auto consider = [&](DeliveryManager* m) {
            if (m && m->fsm.currentState() && dynamic_cast<BallApproaching*>(m->fsm.currentState()) &&
                !m->delivery.shotPlayed) {
                found.push_back(m);
            }
        };
        if (in<InitDelivery>()) consider(game().initDelivery->deliveryManager);
        if (in<PlaySixtySecs>()) {
            for (DeliveryManager* m : game().playSixtySecs->inPlay()) consider(m);
        }
        return found;
    }

    TestRuntime rt;
    Stage stage;
    // Drawn only; it holds the renderer's textures, so it outlives the game.
    std::unique_ptr<RuntimeDisplay> display;
    std::unique_ptr<Loftwhack> app;

private:
    // The seeded generator, for a harness given no source; made before the
    // game draws from it.
    Random ownRandom_;
    NoBitmapUploader noUploads_;
    std::vector<Connection> input_;
};

// Plays shots the way a player aims them: for the ball on its way it picks the
// timing slot that gives the wanted result in the tables in force and the side
// whose stroke meets the ball, and presses the arrow key on the frame whose
// ball time falls in that slot.
class Batter {
public:
    enum class Aim { Six, Four, Three, Two, Out, Leave };

    explicit Batter(GameHarness& harness) : h_(harness) {}

    // The slot of the wanted result in a table, or none (-1).
    static int slotFor(const Strokes::HitResultArray& results, Aim aim) {
        std::string_view wanted;
        switch (aim) {
            case Aim::Six: wanted = Strokes::RESULT_SIX; break;
            case Aim::Four: wanted = Strokes::RESULT_FOUR; break;
            case Aim::Three: wanted = Strokes::RESULT_THREE; break;
            case Aim::Two: wanted = Strokes::RESULT_TWO; break;
            case Aim::Out: wanted = Strokes::RESULT_EDGE; break;
            case Aim::Leave: return -1;
        }
        // The middle of the window first: a six is in the middle.
        for (int d = 0; d <= 5; ++d) {
            for (int slot : {5 - d, 5 + d}) {
                if (slot >= 0 && slot < 11 && results[slot] == wanted) return slot;
            }
        }
        return -1;
    }
    // The side whose stroke meets this ball, or none (-1).
    static int sideFor(std::int32_t deliveryId) {
        const Strokes::StrokeRow* row = Strokes::hitRow(deliveryId);
        if (!row) return -1;
        for (int side : {Strokes::SHOT_LEFT, Strokes::SHOT_RIGHT}) {
            if ((*row)[side].outcome == ShotOutcome::BALL_HITS_BAT) return side;
        }
        return -1;
    }

    // After a frame: presses for each ball on its way whose aimed slot has come.
    // `aimFor` gives the aim of a ball the first time it is seen; `forget`
    // makes the manager's next ball a new one.
    void play(const std::function<Aim(DeliveryManager&)>& aimFor) {
        for (DeliveryManager* m : h_.ballsApproaching()) {
            auto it = aims_.find(m);
            if (it == aims_.end()) {
                Planned p{aimFor(*m), -1, -1, false};
                if (p.aim != Aim::Leave) {
                    p.slot = slotFor(*h_.game().gameState->hitResultArray, p.aim);
                    p.side = sideFor(m->delivery.id);
                }
                it = aims_.insert_or_assign(m, p).first;
            }
            Planned& p = it->second;
            if (p.pressed || p.slot < 0 || p.side < 0) continue;
            const int now = Strokes::timingSlot(m->delivery.ballTimePassed, m->delivery.ballEntersHitWindow);
            if (now == p.slot) {
                p.pressed = true;
                h_.rt.press(p.side == Strokes::SHOT_LEFT ? KeyCode::Left : KeyCode::Right);
            }
        }
    }
    // The aim last planned for a manager's ball, and whether it could be aimed.
    bool aimed(DeliveryManager& m) const {
        auto it = aims_.find(&m);
        return it != aims_.end() && it->second.slot >= 0 && it->second.side >= 0;
    }
    Aim aimOf(DeliveryManager& m) const {
        auto it = aims_.find(&m);
        return it == aims_.end() ? Aim::Leave : it->second.aim;
    }
    void forget(DeliveryManager& m) { aims_.erase(&m); }

private:
    struct Planned {
        Aim aim;
        int slot;
        int side;
        bool pressed;
    };
    GameHarness& h_;
    std::map<DeliveryManager*, Planned> aims_;
};
