/*
 * Checks SHA-1 digests against known hexadecimal values, and that bytes after an embedded zero
 * change the result.
 */
#include "platform/crypto/Sha1.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {
std::string hex(const std::array<unsigned char, 20>& bytes) {
    std::string out;
    char b[3];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02x", c);
        out += b;
    }
    return out;
}
}  // namespace

TEST(Sha1Test, KnownDigests) {
    EXPECT_EQ(hex(Sha1::digest("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(hex(Sha1::digest("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // UTF-8 bytes as they are, and embedded zero bytes count.
    EXPECT_EQ(hex(Sha1::digest("\xc3\xa9")), "bf15be717ac1b080b4f1c456692825891ff5073d");
    // The explicit length matters: without it the string would end at the zero byte and equal "a".
    EXPECT_NE(Sha1::digest(std::string("a\0b", 3)), Sha1::digest("a"));
}
