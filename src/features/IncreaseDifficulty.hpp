#pragma once

#include "features/Feature.hpp"

class TickProvider;

// A faster game: the scaled tick runs 0.1 faster until the next over sets
// the speed afresh.
class IncreaseDifficulty : public Feature {
public:
    explicit IncreaseDifficulty(TickProvider& tick);

    void apply() override;
    void applyInstant() override;
    void applyExtra() override;
    void remove() override;
    FeatureClass featureClass() const override { return FeatureClass::IncreaseDifficulty; }

private:
    TickProvider& tick_;
};
