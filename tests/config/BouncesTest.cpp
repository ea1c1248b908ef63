/*
 * Checks the table of pitching points through both of its lookups, by name and by delivery id, and
 * that ids and names outside it give null.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/Bounces.hpp"

TEST(Bounces, EveryPitchingDeliveryHasItsPoint) {
    struct Case {
        int id;
        double x, y;
    };
    const Case POINTS[] = {
        {1121, 9.7, 42.9},   {1122, -6.8, 37.55},  {1123, -45.8, 48.4},  {1131, 27.2, 49.4},
        {1133, 5.2, 40.4},   {1221, 7.45, 4.7},    {1222, 0.15, 0.25},   {1223, -16.5, -0.3},
        {1231, 28.65, -2.85}, {1232, 13.65, -0.85}, {1233, 0.95, 0.95},   {2122, -10.65, 51.45},
        {2132, 15.35, 43.95}, {2222, 1.5, 0.2},     {2232, 17, -1.3},     {3121, -5.8, 41.55},
        {3122, -8.05, 40.3},  {3123, -17.05, 39.3}, {3132, 21.45, 40.3},  {3133, 5.45, 44.3},
        {3221, 6.25, 1.05},   {3222, -0.15, -1.55}, {3223, -13.15, -0.7}, {3232, 17.1, -0.8},
        {3233, 6.25, 1.05},   {3321, 7.5, -19.2},   {3322, 0.9, -19.3},
    };
    for (const Case& c : POINTS) {
        const BouncePoint* p = Bounces::get("bounce" + std::to_string(c.id));
        // Fatal, since the next lines read through the pointer.
        ASSERT_NE(p, nullptr) << c.id;
        EXPECT_EQ(p->x, c.x) << c.id;
        EXPECT_EQ(p->y, c.y) << c.id;
        // Compares addresses, so both lookups must reach the same entry. Equal coordinates would
        // not do: 3221 and 3233 are separate entries that both lie at 6.25, 1.05.
        EXPECT_EQ(Bounces::forDelivery(c.id), p) << c.id;
    }
    // Matches the 27 rows above, so a point added without a row here fails.
    EXPECT_EQ(Bounces::end() - Bounces::begin(), 27);
    EXPECT_EQ(Bounces::get("bounce3222"), &Bounces::bounce3222);
}

TEST(Bounces, BaseballsAndUnknownIdsHaveNone) {
    for (int id : {3022, 3032, 0, 1111, 4121, -1121}) EXPECT_EQ(Bounces::forDelivery(id), nullptr) << id;
    // Names must match whole and in case: one digit short, one digit over or a capital B finds
    // nothing.
    for (const char* name : {"", "bounce", "bounce112", "bounce11211", "Bounce1121", "C_1121"})
        EXPECT_EQ(Bounces::get(name), nullptr) << name;
}
