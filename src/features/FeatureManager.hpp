#pragma once

#include "features/Feature.hpp"
#include "features/FeatureClass.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

class Over;

// The one registry of level modifiers, one instance per class, and the list of
// those bought for the current over. Instances are owned by the caller.
class FeatureManager {
public:
    std::array<Feature*, FEATURE_CLASS_COUNT> features{};
    std::vector<FeatureClass> tempFeatures;

    // An instance of a class already registered replaces the earlier one.
    void addFeatures(std::initializer_list<Feature*> instances);
    Feature* getInstanceOfType(FeatureClass featureClass) const;

    void applyFeatures(std::span<const FeatureClass> classes);
    void applyFeaturesInstant(std::span<const FeatureClass> classes);
    void applyTempFeature(FeatureClass featureClass);
    bool hasTempFeature(FeatureClass featureClass) const;
    // Removes the bought features first, in the order bought, then the given ones.
    void removeFeatures(std::span<const FeatureClass> classes);

    // A saved game resumes inside a normal over: the modifiers bought for it
    // (the stored "levelModifiers" bits; unknown bits are ignored) come back
    // after the over's own, in the order live play applies them. When a ball
    // of the over was played (`overInProgress` given) the over's own are
    // switched on at once, then the bought ones. At the start of an over (none
    // given) the bought ones wait for the over to be applied by the next
    // `applyFeatures` and follow its own at once; a removal drops them.
    void resumeOver(const Over* overInProgress, std::int32_t levelModifiers);

    // The classes of a stored "levelModifiers" value, in the order of its bits.
    static std::vector<FeatureClass> boughtFeatures(std::int32_t levelModifiers);

    // Bought features waiting for the over they were bought for.
    std::vector<FeatureClass> resumedTempFeatures;
};
