/*
 * Hashes a byte string in one pass through OpenSSL's EVP interface and returns the 20 raw bytes,
 * not hex text.
 */
#include "platform/crypto/Sha1.hpp"

#include "platform/app/Error.hpp"

#include <memory>
#include <openssl/evp.h>

std::array<unsigned char, 20> Sha1::digest(std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<unsigned char, 20> out{};
    unsigned int length = 0;
    // The tests short-circuit in order, so a null context is never used.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), out.data(), &length) != 1 || length != out.size())
        throw Error("SHA-1 digest failed");
    return out;
}
