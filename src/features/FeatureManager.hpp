#pragma once

#include "features/Feature.hpp"
#include "features/FeatureClass.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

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
};
