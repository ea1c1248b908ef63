/*
 * Hashes the pass phrase and keeps the digest's leading 16 bytes, dropping the last four of
 * twenty.
 */
#include "data/encryptionKey.hpp"

#include "platform/crypto/Sha1.hpp"

#include <algorithm>

std::array<unsigned char, 16> encryptionKey(const std::string& passPhrase) {
    auto digest = Sha1::digest(passPhrase);
    std::array<unsigned char, 16> key{};
    std::copy_n(digest.begin(), key.size(), key.begin());
    return key;
}
