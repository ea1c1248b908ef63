/*
 * Keeps one feature per class in an array indexed by the enum's number and drives them for an
 * over. Callers pass in the over's own classes; bought ones are tracked here, in
 * resumedTempFeatures while they wait and in tempFeatures once applied. removeFeatures switches
 * both groups off and empties both lists.
 */
#include "features/FeatureManager.hpp"

#include "config/Over.hpp"
#include "data/LevelModifierBitMasks.hpp"

#include <algorithm>
#include <utility>

namespace {

std::size_t slotOf(FeatureClass featureClass) { return static_cast<std::size_t>(featureClass); }

}  // namespace

void FeatureManager::addFeatures(std::initializer_list<Feature*> instances) {
    for (Feature* instance : instances) {
        if (instance == nullptr) continue;
        const std::size_t slot = slotOf(instance->featureClass());
        // A number outside the array, which a cast could produce, is ignored instead of being
        // written past the end.
        if (slot < features.size()) features[slot] = instance;
    }
}

Feature* FeatureManager::getInstanceOfType(FeatureClass featureClass) const {
    const std::size_t slot = slotOf(featureClass);
    return slot < features.size() ? features[slot] : nullptr;
}

// A class with no registered instance is passed over.

void FeatureManager::applyFeatures(std::span<const FeatureClass> classes) {
    for (FeatureClass featureClass : classes)
        if (Feature* feature = getInstanceOfType(featureClass)) feature->apply();
    // Modifiers bought before a stop come back after the over's own.
    const std::vector<FeatureClass> resumed = std::exchange(resumedTempFeatures, {});
    // The waiting list was emptied first, so these are applied once only; going through
    // applyTempFeature also records them for removeFeatures.
    for (FeatureClass featureClass : resumed) applyTempFeature(featureClass);
}

void FeatureManager::applyFeaturesInstant(std::span<const FeatureClass> classes) {
    for (FeatureClass featureClass : classes)
        if (Feature* feature = getInstanceOfType(featureClass)) feature->applyInstant();
}

void FeatureManager::applyTempFeature(FeatureClass featureClass) {
    // Recorded even when no instance is registered, so hasTempFeature still answers true. A class
    // bought twice is listed twice and gets two removes.
    tempFeatures.push_back(featureClass);
    if (Feature* feature = getInstanceOfType(featureClass)) feature->applyExtra();
}

bool FeatureManager::hasTempFeature(FeatureClass featureClass) const {
    return std::find(tempFeatures.begin(), tempFeatures.end(), featureClass) != tempFeatures.end();
}

void FeatureManager::removeFeatures(std::span<const FeatureClass> classes) {
    // Copies, so that a feature's remove cannot disturb the walk.
    const std::vector<FeatureClass> bought = tempFeatures;
    const std::vector<FeatureClass> own(classes.begin(), classes.end());
    for (FeatureClass featureClass : bought)
        if (Feature* feature = getInstanceOfType(featureClass)) feature->remove();
    tempFeatures.clear();
    resumedTempFeatures.clear();
    for (FeatureClass featureClass : own)
        if (Feature* feature = getInstanceOfType(featureClass)) feature->remove();
}

std::vector<FeatureClass> FeatureManager::boughtFeatures(std::int32_t levelModifiers) {
    std::vector<FeatureClass> classes;
    // Each bit is tested on its own: a value with just the goldenBalls and noStumps bits set gives
    // GoldenBalls, then NoStumps.
    if (levelModifiers & LevelModifierBitMasks::rovivideda) classes.push_back(FeatureClass::ShowPraco);
    if (levelModifiers & LevelModifierBitMasks::goldenBalls) classes.push_back(FeatureClass::GoldenBalls);
    if (levelModifiers & LevelModifierBitMasks::superBat) classes.push_back(FeatureClass::SuperBat);
    if (levelModifiers & LevelModifierBitMasks::noStumps) classes.push_back(FeatureClass::NoStumps);
    return classes;
}

void FeatureManager::resumeOver(const Over* overInProgress, std::int32_t levelModifiers) {
    const std::vector<FeatureClass> bought = boughtFeatures(levelModifiers);
    if (overInProgress == nullptr) {
        // Replaces the waiting list rather than adding to it, so resuming twice does not double
        // the purchases.
        resumedTempFeatures = bought;
        return;
    }
    resumedTempFeatures.clear();
    applyFeaturesInstant(overInProgress->features);
    for (FeatureClass featureClass : bought) applyTempFeature(featureClass);
}
