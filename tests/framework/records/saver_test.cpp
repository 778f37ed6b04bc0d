/*
 * Saves small records through ZupSaver and checks both the round trip and the text left in Prefs.
 * Tests read that text after Save, or plant their own under the same key before Load; one has the
 * openssl program decipher a record independently.
 */
#include "framework/records/saver.h"

#include <cstdio>

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "framework/records/record_fields.h"
#include "platform/crypto.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

constexpr const char* kKey = "zup_savedataTAG";
constexpr const char* kPassword = "testpassword";

struct Village {
    std::string name;
    int coins = 7;

    bool operator==(const Village&) const = default;
};
VIDOVARO_RECORD_FIELDS(Village, name, coins)

class Saver : public test::EngineTest {
protected:
    Saver() : EngineTest(R"({"savePassword": "testpassword"})") {}
};

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += Format("{0:X2}", byte);
    return text;
}

std::string OutputOf(const std::string& command) {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    // An int can hold a 0xFF byte, which a binary key may contain, and still tell it from EOF.
    for (int c; (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
    return output;
}

TEST_F(Saver, EverySaveLooksDifferentAndLoadsTheSame) {
    EXPECT_FALSE(ZupSaver::Load<Village>("TAG"));
    const Village village{"Zoë", 1200};
    ZupSaver::Save(village, "TAG");
    const std::string first = Prefs::GetString(kKey);
    ZupSaver::Save(village, "TAG");
    EXPECT_NE(Prefs::GetString(kKey), first);
    EXPECT_EQ(ZupSaver::Load<Village>("TAG"), village);

    // A byte order mark before the JSON is accepted, and the absent coins field keeps its default
    // of 7.
    Prefs::SetString(kKey, *ZupSaver::Encrypt("\xEF\xBB\xBF{\"name\":\"Old\"}", kPassword));
    EXPECT_EQ(ZupSaver::Load<Village>("TAG"), (Village{"Old", 7}));

    // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give 5; numbers too large for an int
    // load as the largest int.
    for (const char* coins : {"4294967301", "2e54"}) {
        Prefs::SetString(kKey, *ZupSaver::Encrypt(Format(R"({{"coins":{0}}})", coins), kPassword));
        EXPECT_EQ(ZupSaver::Load<Village>("TAG"), (Village{"", std::numeric_limits<int>::max()})) << coins;
    }
}

TEST_F(Saver, TheOpensslCommandDeciphersARecord) {
    ZupSaver::Save(Village{"Plumtown", 42}, "TAG");
    const std::string stored = Prefs::GetString(kKey);
    // The first eight decoded bytes serve both as the salt for the key and as the IV; "tail -c +9"
    // below skips them to reach the cipher text.
    const std::string iv = Hex(platform::Base64Decode(stored)->substr(0, 8));
    const std::string key = Hex(OutputOf(
        Format("openssl kdf -binary -keylen 8 -kdfopt digest:SHA1 -kdfopt pass:{0} -kdfopt hexsalt:{1} "
               "-kdfopt iter:5 PBKDF2",
               kPassword, iv)));
    EXPECT_EQ(OutputOf(Format("echo {0} | openssl base64 -d -A | tail -c +9 | "
                              "openssl enc -d -des-cbc -provider legacy -provider default -K {1} -iv {2}",
                              stored, key, iv)),
              R"({"name":"Plumtown","coins":42})");
}

TEST_F(Saver, EveryUnreadableRecordOutlivesTheSaveThatReplacesIt) {
    // In turn: another password, text that is not Base64, just three decoded bytes, an array
    // instead of an object, and a field of the wrong type.
    const std::string damaged[] = {*ZupSaver::Encrypt("{}", "another"), "not Base64!", "AAAA",
                                   *ZupSaver::Encrypt("[1, 2]", kPassword),
                                   *ZupSaver::Encrypt(R"({"coins": "many"})", kPassword)};
    const std::string copyKey = std::string(kKey).append(".unreadable");
    for (const std::string& text : damaged) {
        Prefs::SetString(kKey, text);
        EXPECT_FALSE(ZupSaver::Load<Village>("TAG")) << text;
        ZupSaver::Save(Village{}, "TAG");
        EXPECT_EQ(Prefs::GetString(copyKey), text);
    }
    // The plain copy key holds the newest unreadable text, while the first one sits under a
    // numbered key that the later ones did not overwrite.
    EXPECT_EQ(Prefs::GetString(copyKey + "1"), damaged[0]);
}

}  // namespace
}  // namespace vidovaro
