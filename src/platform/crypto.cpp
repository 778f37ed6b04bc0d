/*
 * Wraps mbed TLS ciphers, digests and Base64 in functions over byte strings. Encrypt adds the
 * padding and Decrypt checks and removes it, while Transform between them handles whole blocks
 * only and looks after the library's context. The ciphers and Base64Decode answer nothing on bad
 * input; key derivation and MD5 throw when the library fails.
 */
#include "platform/crypto.h"

#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <stdexcept>

#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

// The sizes, in bytes, that Transform checks its arguments against; an ivSize of 0 stands for a
// mode without an IV.
struct Algorithm {
    mbedtls_cipher_type_t type;
    std::size_t keySize;
    std::size_t ivSize;
    std::size_t blockSize;
};

constexpr Algorithm kDesCbc{MBEDTLS_CIPHER_DES_CBC, kDesBlockSize, kDesBlockSize, kDesBlockSize};
constexpr Algorithm kAes128Ecb{MBEDTLS_CIPHER_AES_128_ECB, kAes128KeySize, 0, 16};

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Runs whole blocks through the cipher, one at a time as ECB demands.
std::optional<std::string> Transform(const Algorithm& algorithm, mbedtls_operation_t operation,
                                     std::string_view key, std::string_view iv, std::string_view input) {
    // An algorithm without an IV accepts only an empty one, so a stray IV is refused rather than
    // ignored.
    if (key.size() != algorithm.keySize || iv.size() != algorithm.ivSize) return std::nullopt;
    // Refusing empty input also means that a successful result has at least one block, which
    // Decrypt needs to read its last byte.
    if (input.empty() || input.size() % algorithm.blockSize != 0) return std::nullopt;

    mbedtls_cipher_context_t context;
    mbedtls_cipher_init(&context);
    // Takes over right after the init, so that the context is released on every way out.
    const Owned<mbedtls_cipher_context_t, mbedtls_cipher_free> owner(&context);
    bool ok = mbedtls_cipher_setup(&context, mbedtls_cipher_info_from_type(algorithm.type)) == 0 &&
              mbedtls_cipher_setkey(&context, In(key), static_cast<int>(key.size() * 8), operation) == 0;
    if (ok && !iv.empty()) {
        // By default the library pads CBC itself, which would clash with the padding done here.
        // The mode can be set for CBC only, so this stays in the branch for ciphers with an IV.
        ok = mbedtls_cipher_set_padding_mode(&context, MBEDTLS_PADDING_NONE) == 0 &&
             mbedtls_cipher_set_iv(&context, In(iv), iv.size()) == 0;
    }

    // The library wants room for the input of a call plus one block. At the last update one block
    // is still to come, and the spare one makes up the rest.
    std::string output(input.size() + algorithm.blockSize, '\0');
    std::size_t end = 0;
    // Input and output advance separately, as an update reports how many bytes it wrote.
    for (std::size_t at = 0, count = 0; ok && at < input.size(); at += algorithm.blockSize, end += count) {
        ok = mbedtls_cipher_update(&context, In(input) + at, algorithm.blockSize, Out(output) + end,
                                   &count) == 0;
    }
    // Needed only when the updates gave out fewer bytes than they took in.
    if (std::size_t count = 0; ok && end < input.size()) {
        ok = mbedtls_cipher_finish(&context, Out(output) + end, &count) == 0;
    }
    if (!ok) return std::nullopt;
    // Cuts off the spare block.
    output.resize(input.size());
    return output;
}

std::optional<std::string> Encrypt(const Algorithm& algorithm, std::string_view key, std::string_view iv,
                                   std::string_view plain) {
    // From 1 to a whole block, never 0. With blocks of 8, five bytes get three bytes of value 3,
    // and eight bytes get eight of value 8. Empty text thus becomes one full block, which
    // Transform accepts.
    const std::size_t padding = algorithm.blockSize - plain.size() % algorithm.blockSize;
    const std::string padded = std::string(plain).append(padding, static_cast<char>(padding));
    return Transform(algorithm, MBEDTLS_ENCRYPT, key, iv, padded);
}

std::optional<std::string> Decrypt(const Algorithm& algorithm, std::string_view key, std::string_view iv,
                                   std::string_view cipher) {
    auto plain = Transform(algorithm, MBEDTLS_DECRYPT, key, iv, cipher);
    if (!plain) return std::nullopt;
    const std::size_t padding = static_cast<unsigned char>(plain->back());
    // The upper limit also keeps the resize below from going under zero, as there is at least one
    // block.
    if (padding == 0 || padding > algorithm.blockSize) return std::nullopt;
    // Each padding byte must hold the count: an ending of 2, 3 is refused, because a last byte of
    // 3 calls for 3, 3, 3.
    if (!plain->ends_with(std::string(padding, plain->back()))) return std::nullopt;
    plain->resize(plain->size() - padding);
    return plain;
}

}  // namespace

std::optional<std::string> DesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return Encrypt(kDesCbc, key, iv, plain);
}

std::optional<std::string> DesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return Decrypt(kDesCbc, key, iv, cipher);
}

std::optional<std::string> Aes128EcbEncrypt(std::string_view key, std::string_view plain) {
    return Encrypt(kAes128Ecb, key, {}, plain);
}

std::optional<std::string> Aes128EcbDecrypt(std::string_view key, std::string_view cipher) {
    return Decrypt(kAes128Ecb, key, {}, cipher);
}

// Gives the same key for the same arguments. SHA-1 yields 20 bytes at a time, so a longer key
// repeats all the iterations for each further piece: 32 bytes cost twice as much as 20.
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, unsigned iterations,
                           std::size_t keySize) {
    mbedtls_md_context_t context;
    mbedtls_md_init(&context);
    const Owned<mbedtls_md_context_t, mbedtls_md_free> owner(&context);
    std::string key(keySize, '\0');
    // The context has to be set up for HMAC, since the derivation runs on HMAC calls.
    if (mbedtls_md_setup(&context, mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), /*hmac=*/1) != 0 ||
        mbedtls_pkcs5_pbkdf2_hmac(&context, In(password), password.size(), In(salt), salt.size(), iterations,
                                  keySize, Out(key)) != 0) {
        throw std::runtime_error("key derivation failed");
    }
    return key;
}

std::string Md5(std::string_view bytes) {
    const mbedtls_md_info_t* md5 = mbedtls_md_info_from_type(MBEDTLS_MD_MD5);
    std::string digest(mbedtls_md_get_size(md5), '\0');
    if (mbedtls_md(md5, In(bytes), bytes.size(), Out(digest)) != 0) throw std::runtime_error("MD5 failed");
    return digest;
}

std::string Base64Encode(std::string_view bytes) {
    // Four digits for every three bytes begun, plus the zero that the library writes at the end.
    // Four bytes need 6 / 3 * 4 + 1 = 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t size = 0;
    mbedtls_base64_encode(Out(text), text.size(), &size, In(bytes), bytes.size());
    // The reported size leaves out that final zero.
    text.resize(size);
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string digits(text);
    // Taking the character as unsigned matters: isspace is undefined for negative values other
    // than EOF.
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c) != 0; });
    if (digits.size() % 4 != 0) return std::nullopt;
    // More than enough, since four digits give at most three bytes.
    std::string bytes(digits.size(), '\0');
    std::size_t size = 0;
    if (mbedtls_base64_decode(Out(bytes), bytes.size(), &size, In(digits), digits.size()) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string SecureRandomBytes(std::size_t count) {
    std::random_device source("/dev/urandom");
    std::string bytes(count, '\0');
    // Draws one value for each byte and keeps its low eight bits.
    std::ranges::generate(bytes, [&] { return static_cast<char>(source()); });
    return bytes;
}

}  // namespace vidovaro::platform
