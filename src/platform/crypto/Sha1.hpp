#pragma once

#include <array>
#include <string_view>

// SHA-1 digest of a byte string.
class Sha1 {
public:
    static std::array<unsigned char, 20> digest(std::string_view bytes);
};
