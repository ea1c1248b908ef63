#pragma once

#include "features/FeatureClass.hpp"

// A level modifier: switched on for an over (or the bonus), with or without
// its animated effects, or as a bought extra; switched off by remove.
class Feature {
public:
    virtual ~Feature() = default;

    virtual void apply() = 0;
    virtual void applyInstant() = 0;
    virtual void applyExtra() = 0;
    virtual void remove() = 0;

    // The class this instance is registered under.
    virtual FeatureClass featureClass() const = 0;
};
