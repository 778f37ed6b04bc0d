#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Ciphers and encodings over byte strings. The ciphers pad as PKCS#7 does, and answer nothing for a key or
/// IV of the wrong size, a ciphertext that is not whole blocks, or bad padding.
namespace vidovaro::platform {

/// Also the size of a DES key and IV.
inline constexpr std::size_t kDesBlockSize = 8;
inline constexpr std::size_t kAes128KeySize = 16;

std::optional<std::string> DesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> DesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);
std::optional<std::string> Aes128EcbEncrypt(std::string_view key, std::string_view plain);
std::optional<std::string> Aes128EcbDecrypt(std::string_view key, std::string_view cipher);

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, unsigned iterations,
                           std::size_t keySize);

/// The 16 bytes of the digest. A fingerprint only: it protects nothing.
std::string Md5(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
/// Ignores white space; answers nothing for any other text that is not padded Base64.
std::optional<std::string> Base64Decode(std::string_view text);

/// From the operating system, whatever the game's seed.
std::string SecureRandomBytes(std::size_t count);

}  // namespace vidovaro::platform
