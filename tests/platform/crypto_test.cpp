#include "platform/crypto.h"

#include <gtest/gtest.h>

namespace vidovaro::platform {
namespace {

std::string Bytes(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

TEST(Crypto, DesCbcMatchesFips81) {
    const std::string key = Bytes("0123456789abcdef");
    const std::string iv = Bytes("1234567890abcdef");
    const std::string plain = "Now is the time for all ";

    const std::string cipher = DesCbcEncrypt(key, iv, plain).value();

    EXPECT_EQ(cipher.substr(0, 24), Bytes("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    EXPECT_EQ(cipher.size(), 32u) << "whole blocks are followed by a block of padding";
    EXPECT_EQ(DesCbcDecrypt(key, iv, cipher), plain);
}

TEST(Crypto, AesEcbMatchesFips197) {
    const std::string key = Bytes("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Bytes("00112233445566778899aabbccddeeff");
    const std::string block = Bytes("69c4e0d86a7b0430d8cdb78070b4c55a");
    const std::string padding = Bytes("954f64f2e4e86e9eee82d20216684899");

    EXPECT_EQ(Aes128EcbEncrypt(key, plain + plain), block + block + padding);
    EXPECT_EQ(Aes128EcbDecrypt(key, block + padding), plain);
}

TEST(Crypto, EveryLengthSurvivesARoundTrip) {
    for (std::size_t length = 0; length <= 33; ++length) {
        const std::string plain = SecureRandomBytes(length);
        EXPECT_EQ(DesCbcDecrypt("8bytekey", "8byte-iv", *DesCbcEncrypt("8bytekey", "8byte-iv", plain)),
                  plain);
        EXPECT_EQ(Aes128EcbDecrypt("sixteen byte key", *Aes128EcbEncrypt("sixteen byte key", plain)), plain);
    }
}

TEST(Crypto, RefusesWrongSizesAndBadPadding) {
    const std::string key = "sixteen byte key";
    EXPECT_FALSE(Aes128EcbEncrypt("short", "text"));
    EXPECT_FALSE(DesCbcEncrypt("8bytekey", "short", "text"));
    EXPECT_FALSE(Aes128EcbDecrypt(key, ""));
    EXPECT_FALSE(Aes128EcbDecrypt(key, "not whole blocks!"));
    for (const char* ending : {"0200", "0211", "0102"}) {
        const std::string block = Aes128EcbEncrypt(key, "fourteen bytes" + Bytes(ending))->substr(0, 16);
        EXPECT_FALSE(Aes128EcbDecrypt(key, block)) << ending;
    }
}

TEST(Crypto, Pbkdf2MatchesRfc6070) {
    EXPECT_EQ(Pbkdf2HmacSha1("password", "salt", 2, 20), Bytes("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"));
    EXPECT_EQ(Pbkdf2HmacSha1("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25),
              Bytes("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"));
}

TEST(Crypto, Base64MatchesRfc4648AndRefusesAnythingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYmFy\n"), "foobar");
    for (const char* text : {"Zg", "Zm9v!!!!", "Z===", "====", "Zg==Zg=="})
        EXPECT_FALSE(Base64Decode(text)) << text;
}

}  // namespace
}  // namespace vidovaro::platform
