#include "support/GameHarness.hpp"

#include "data/Id.hpp"
#include "platform/app/Random.hpp"
#include "states/delivery/BowlComplete.hpp"
#include "states/game/Splash.hpp"
#include "support/RecordingAnalytics.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

// The real game under random keys, clicks, focus changes and window closes
// for more than 20 minutes of fake time: nothing is reported, and the stored
// figures stay consistent with what was booked.
TEST(Soak, TwentyMinutesOfRandomInputKeepTheFiguresConsistent) {
    RecordingAnalytics analytics;
    std::mt19937 rng(777);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    Random random([&] { return uniform(rng); });
    auto chance = [&](double p) { return uniform(rng) < p; };

    auto harness = std::make_unique<GameHarness>(analytics, random, 640, 360);
    std::int64_t fakeMs = 0;
    int restarts = 0, booked = 0;
    std::int32_t expectedRuns = -1;
    std::map<DeliveryManager*, bool> tallied;
    const KeyCode keys[] = {KeyCode::Left, KeyCode::Right, KeyCode::Escape, KeyCode::Space, KeyCode::A};

    while (fakeMs < 21 * 60 * 1000) {
        GameHarness& h = *harness;
        // Input, at random.
        if (chance(0.08)) h.rt.press(keys[std::uniform_int_distribution<int>(0, 4)(rng)]);
        if (chance(0.04)) h.rt.click(std::uniform_int_distribution<int>(0, 639)(rng),
                                     std::uniform_int_distribution<int>(0, 359)(rng));
        if (h.built() && h.game().pauseButton->visible() && chance(0.01)) h.click(*h.game().pauseButton);
        if (chance(0.003)) h.rt.focusLost();
        if (chance(0.003)) h.rt.focusGained();
        if (chance(0.001)) h.rt.minimise();
        if (chance(0.001)) h.rt.restore();
        const bool close = chance(0.0004);
        if (close) h.rt.closeWindow();

        const std::int64_t ms = std::uniform_int_distribution<int>(10, 400)(rng);
        fakeMs += ms;
        const bool running = h.frame(ms);
        ASSERT_TRUE(analytics.errors.empty()) << analytics.errors.front().id << " " << analytics.errors.front().message;

        if (!running || h.rt.runtime.isExiting()) {
            // The window was closed: the game starts again on the same files.
            harness.reset();
            harness = std::make_unique<GameHarness>(analytics, random, 640, 360);
            tallied.clear();
            expectedRuns = -1;
            ++restarts;
            continue;
        }
        // Until the first state is chosen the model is not the saved game's.
        if (!h.built() || h.in<Splash>()) continue;
        Game& g = h.game();
        GameStatsStore& saved = *h.app->storeManager->gameStatsStore;

        // Balls just booked add their runs, and nothing else does.
        std::vector<DeliveryManager*> managers;
        if (h.in<InitDelivery>() && g.initDelivery->deliveryManager) managers.push_back(g.initDelivery->deliveryManager);
        if (h.in<PlaySixtySecs>()) managers = g.playSixtySecs->inPlay();
        std::int32_t bookedRuns = 0;
        for (DeliveryManager* m : managers) {
            bool& done = tallied[m];
            const bool booking = dynamic_cast<BowlComplete*>(m->fsm.currentState()) != nullptr;
            if (!booking) {
                done = false;
            } else if (!done) {
                done = true;
                ++booked;
                bookedRuns += static_cast<std::int32_t>(m->delivery.shotScore * g.gameState->runMultiplier);
            }
        }
        const std::int32_t runs = g.gameState->runs;
        if (expectedRuns < 0 || runs < expectedRuns) {
            // A new game or a resumed one: the count starts from what it has.
            ASSERT_TRUE(expectedRuns < 0 || runs == 0) << "the score went down to " << runs;
            expectedRuns = runs;
        } else {
            expectedRuns += bookedRuns;
            ASSERT_EQ(runs, expectedRuns) << "the score is not the sum of the booked runs";
        }
        if (saved.retrieve(Id::gameInProgress) == 1) {
            ASSERT_EQ(saved.retrieve(Id::gameScore), runs);
        }
        const std::int32_t lives = saved.retrieve(Id::gameLives);
        ASSERT_GE(lives, 0);
        ASSERT_LE(lives, 3);
        ASSERT_GE(g.gameState->lives, 0);
        ASSERT_LE(g.gameState->lives, 3);
        ASSERT_LT(h.app->storeManager->coinsStore->get(), 100000000u) << "the coins wrapped below 0";
    }
    RecordProperty("booked", booked);
    RecordProperty("restarts", restarts);
    EXPECT_GT(booked, 10);
    EXPECT_GE(restarts, 1);
}
