#pragma once

#include <array>
#include <string>

// The coin database's key: the first 16 bytes of the SHA-1 of the pass phrase's
// UTF-8 bytes.
std::array<unsigned char, 16> encryptionKey(const std::string& passPhrase);
