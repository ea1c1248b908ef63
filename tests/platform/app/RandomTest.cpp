#include "platform/app/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(RandomTest, TheSeededGeneratorDrawsInTheUnitInterval) {
    Random random;
    double lowest = 1, highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 0.99);
}

// Each generator has its own seed and its own state: drawing from one does
// not move the other, and two made together do not repeat each other.
TEST(RandomTest, GeneratorsAreIndependent) {
    Random a, b;
    std::vector<double> fromA, fromB;
    for (int i = 0; i < 8; ++i) fromA.push_back(a.next());
    for (int i = 0; i < 8; ++i) fromB.push_back(b.next());
    EXPECT_NE(fromA, fromB);
}

TEST(RandomTest, AGivenSourceIsDrawnFromAndAnEmptyOneIsTheGenerator) {
    std::vector<double> script{0.25, 0.75};
    std::size_t at = 0;
    Random given([&] { return script[at++ % script.size()]; });
    EXPECT_EQ(given.next(), 0.25);
    EXPECT_EQ(given.next(), 0.75);
    EXPECT_EQ(given.next(), 0.25);

    Random empty(Random::Source{});
    const double r = empty.next();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}
