/*
 * Tests how FeatureManager finds the registered instance for a feature class and passes apply,
 * applyInstant, applyExtra or remove on to it. Features reach it in two ways: an over's own list
 * is handed in with the call, while bought ones are remembered in tempFeatures until
 * removeFeatures takes them off. A resumed game restores the bought ones from a bit mask, at once
 * or after the next applyFeatures. The recording features share one log, so the tests can compare
 * which operation was used and in what order.
 */
#include "features/FeatureManager.hpp"

#include "config/Overs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using F = FeatureClass;

// Writes "<name>.<operation>" to a shared log.
class RecordingFeature : public Feature {
public:
    RecordingFeature(FeatureClass cls, std::string name, std::vector<std::string>& log)
        : cls(cls), name(std::move(name)), log(log) {}
    void apply() override { log.push_back(name + ".apply"); }
    void applyInstant() override { log.push_back(name + ".applyInstant"); }
    void applyExtra() override { log.push_back(name + ".applyExtra"); }
    void remove() override { log.push_back(name + ".remove"); }
    FeatureClass featureClass() const override { return cls; }

private:
    FeatureClass cls;
    std::string name;
    std::vector<std::string>& log;
};

class FeatureManagerTest : public ::testing::Test {
protected:
    // Other classes, such as GlowBalls and EvilEye, are left out on purpose, so that tests can use
    // them as unregistered ones.
    void SetUp() override { manager.addFeatures({&noStumps, &easyShots, &superBat, &showPraco, &goldenBalls}); }

    // The features refer to log and the manager is given pointers to the features. In this order
    // each is destroyed after whatever uses it.
    std::vector<std::string> log;
    RecordingFeature noStumps{F::NoStumps, "NoStumps", log};
    RecordingFeature easyShots{F::EasyShots, "EasyShots", log};
    RecordingFeature superBat{F::SuperBat, "SuperBat", log};
    RecordingFeature showPraco{F::ShowPraco, "ShowPraco", log};
    RecordingFeature goldenBalls{F::GoldenBalls, "GoldenBalls", log};
    FeatureManager manager;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(FeatureManagerTest, RegistersOneInstancePerClass) {
    EXPECT_EQ(manager.getInstanceOfType(F::NoStumps), &noStumps);
    EXPECT_EQ(manager.getInstanceOfType(F::SuperBat), &superBat);
    EXPECT_EQ(manager.getInstanceOfType(F::GlowBalls), nullptr);

    RecordingFeature another{F::NoStumps, "Another", log};
    // Adding a class again replaces its instance and leaves the other registrations alone.
    manager.addFeatures({&another});
    EXPECT_EQ(manager.getInstanceOfType(F::NoStumps), &another);
    EXPECT_EQ(manager.getInstanceOfType(F::EasyShots), &easyShots);
}

TEST_F(FeatureManagerTest, AppliesInListOrder) {
    const std::vector<FeatureClass> level2{F::NoStumps, F::EasyShots};
    manager.applyFeatures(level2);
    manager.applyFeaturesInstant(std::vector<FeatureClass>{F::EasyShots, F::NoStumps});
    EXPECT_EQ(log, (Log{"NoStumps.apply", "EasyShots.apply", "EasyShots.applyInstant", "NoStumps.applyInstant"}));
    // An over's own features are not remembered here, so the caller has to pass the same list
    // again to remove them.
    EXPECT_TRUE(manager.tempFeatures.empty());
}

TEST_F(FeatureManagerTest, RemovesBoughtFeaturesFirstInTheOrderBought) {
    const std::vector<FeatureClass> level1{F::ShowPraco, F::EasyShots};
    manager.applyFeatures(level1);
    manager.applyTempFeature(F::SuperBat);
    manager.applyTempFeature(F::GoldenBalls);
    EXPECT_EQ(manager.tempFeatures, (std::vector<FeatureClass>{F::SuperBat, F::GoldenBalls}));
    log.clear();

    // The bought ones come off before the over's own although they were put on later, and in the
    // order of purchase, not reversed.
    manager.removeFeatures(level1);
    EXPECT_EQ(log, (Log{"SuperBat.remove", "GoldenBalls.remove", "ShowPraco.remove", "EasyShots.remove"}));
    EXPECT_TRUE(manager.tempFeatures.empty());
}

TEST_F(FeatureManagerTest, TempFeatureIsAppliedAsAnExtra) {
    EXPECT_FALSE(manager.hasTempFeature(F::NoStumps));
    manager.applyTempFeature(F::NoStumps);
    // A bought feature goes through applyExtra, not apply, so a feature can act differently when
    // it is added on top of an over.
    EXPECT_EQ(log, (Log{"NoStumps.applyExtra"}));
    EXPECT_TRUE(manager.hasTempFeature(F::NoStumps));
    EXPECT_FALSE(manager.hasTempFeature(F::SuperBat));
}

TEST_F(FeatureManagerTest, EmptyRemovalStillRemovesBoughtFeatures) {
    manager.applyTempFeature(F::GoldenBalls);
    log.clear();
    // An over without features of its own still has to call this, since it is also what takes off
    // the bought ones.
    manager.removeFeatures({});
    EXPECT_EQ(log, (Log{"GoldenBalls.remove"}));
    EXPECT_FALSE(manager.hasTempFeature(F::GoldenBalls));
}

TEST_F(FeatureManagerTest, FeatureBoughtTwiceIsRemovedTwice) {
    manager.applyTempFeature(F::SuperBat);
    // The list keeps duplicates: two purchases mean two applyExtra calls, matched later by two
    // removals.
    manager.applyTempFeature(F::SuperBat);
    EXPECT_EQ(manager.tempFeatures.size(), 2u);
    log.clear();
    manager.removeFeatures({});
    EXPECT_EQ(log, (Log{"SuperBat.remove", "SuperBat.remove"}));

    // Nothing is left for the next removal.
    log.clear();
    manager.removeFeatures({});
    EXPECT_TRUE(log.empty());
}

TEST_F(FeatureManagerTest, UnregisteredClassesArePassedOver) {
    // The unregistered GlowBalls stands first, so ending the loop at an unknown class, instead of
    // passing over it, would lose NoStumps.
    const std::vector<FeatureClass> classes{F::GlowBalls, F::NoStumps, F::IncreaseDifficulty};
    manager.applyFeatures(classes);
    manager.applyFeaturesInstant(classes);
    manager.applyTempFeature(F::EvilEye);
    manager.removeFeatures(classes);
    EXPECT_EQ(log, (Log{"NoStumps.apply", "NoStumps.applyInstant", "NoStumps.remove"}));
    EXPECT_TRUE(manager.tempFeatures.empty());
}

TEST_F(FeatureManagerTest, AResumeWithinAnOverAppliesItsOwnFirstThenTheBoughtOnesInBitOrder) {
    // Level 1's row; bits 8, 4, 2 and 1, and some that mean nothing.
    const Over& level1 = Overs::OVERS[0];
    // With an over given, the features are applied at once. 15 sets the four known bits, 0x7F0 the
    // ones from 16 to 1024, which are ignored. ShowPraco is both in the row and bought, so it gets
    // applyInstant and then applyExtra.
    manager.resumeOver(&level1, 0x7F0 | 15);
    EXPECT_EQ(log, (Log{"ShowPraco.applyInstant", "EasyShots.applyInstant", "ShowPraco.applyExtra",
                        "GoldenBalls.applyExtra", "SuperBat.applyExtra", "NoStumps.applyExtra"}));
    EXPECT_EQ(manager.tempFeatures,
              (std::vector<FeatureClass>{F::ShowPraco, F::GoldenBalls, F::SuperBat, F::NoStumps}));
}

TEST_F(FeatureManagerTest, AResumeAtTheStartOfAnOverWaitsForTheOverAndFollowsItsOwn) {
    // A null over means it has not begun: 4 and 1, SuperBat and ShowPraco, are kept aside and do
    // not count as bought features yet.
    manager.resumeOver(nullptr, 4 | 1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(manager.hasTempFeature(F::SuperBat));

    const std::vector<FeatureClass> level2{F::NoStumps, F::EasyShots};
    // Applies the over's own list first, then what was kept aside, lowest bit first, so ShowPraco
    // comes before SuperBat.
    manager.applyFeatures(level2);
    EXPECT_EQ(log, (Log{"NoStumps.apply", "EasyShots.apply", "ShowPraco.applyExtra", "SuperBat.applyExtra"}));
    EXPECT_TRUE(manager.hasTempFeature(F::ShowPraco));

    // Only once: the next over has nothing bought.
    log.clear();
    manager.removeFeatures(level2);
    // What the resume kept aside was used up by the first applyFeatures, so this one applies just
    // the over's own two.
    manager.applyFeatures(level2);
    EXPECT_EQ(log, (Log{"ShowPraco.remove", "SuperBat.remove", "NoStumps.remove", "EasyShots.remove",
                        "NoStumps.apply", "EasyShots.apply"}));
}

TEST_F(FeatureManagerTest, AGameLeftBeforeTheResumedOverBeganKeepsNothingBought) {
    manager.resumeOver(nullptr, 2);
    // Bit 2, GoldenBalls, is still waiting. The removal drops it without calling remove, since it
    // was not applied; otherwise it would turn up in the next game's first over.
    manager.removeFeatures({});
    manager.applyFeatures(std::vector<FeatureClass>{F::ShowPraco});
    EXPECT_EQ(log, (Log{"ShowPraco.apply"}));
    EXPECT_TRUE(manager.tempFeatures.empty());
}

TEST(FeatureManagerBits, StoredBitsNameTheFourModifiersThatCanBeBought) {
    using V = std::vector<FeatureClass>;
    EXPECT_EQ(FeatureManager::boughtFeatures(0), V{});
    // 9 is 8 + 1. Bit 1 is ShowPraco and bit 8 NoStumps, and the result runs from the lowest bit
    // up.
    EXPECT_EQ(FeatureManager::boughtFeatures(9), (V{F::ShowPraco, F::NoStumps}));
    EXPECT_EQ(FeatureManager::boughtFeatures(6), (V{F::GoldenBalls, F::SuperBat}));
    EXPECT_EQ(FeatureManager::boughtFeatures(16 | 32 | 1024), V{});
    // -1 has every bit set, so the four known ones are found and the rest passed over.
    EXPECT_EQ(FeatureManager::boughtFeatures(-1), (V{F::ShowPraco, F::GoldenBalls, F::SuperBat, F::NoStumps}));
}
