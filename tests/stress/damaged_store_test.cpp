/*
 * Plays the game on a store full of damaged values and requires that it still starts, spins and
 * opens its pages. Each Damage says where the values go, and the fixture turns it into a store, a
 * cached configuration and launch options. The store makes up a damaged value when a key is first
 * read, while damage to the configuration travels through files in the data folder. A monkey then
 * plays, and the test tolerates only errors that report something unreadable.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "framework/pages/all_ui_handler.h"
#include "framework/records/saver.h"
#include "monkey/monkey.h"
#include "monkey/scripted_game.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "sdk/rules/config_manager.h"
#include "support/temp_folder.h"

namespace vidovaro::test {
namespace {

using Value = platform::Store::Value;

/// Where a damaged value stands.
enum class Place {
    /// Under every key.
    Keys,
    /// In every number of the enciphered records, the ledger and the orders.
    Fields,
    /// In every number of the cached configuration, with its host out of reach.
    Configuration
};

// Fields and Configuration take their values as strings, and Configuration needs two of them:
// first the whole number, then the real one.
struct Damage {
    const char* name;
    Place place;
    /// Of several, each key gets one.
    std::vector<Value> values;
};

// GoogleTest also takes the test's name from this text, so each name must be unique and hold only
// letters, digits and underscores.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

constexpr std::int64_t kOne = 1;
// Held in 64 bits, so that kMostInt * kMostInt, which is 4611686014132420609, does not overflow.
constexpr std::int64_t kMostInt = std::numeric_limits<int>::max();
constexpr std::int64_t kLeastInt = std::numeric_limits<int>::min();
constexpr const char* kLastDate = "9999-12-31T23:59:59Z";
constexpr const char* kFirstDate = "1970-01-01T00:00:00Z";
constexpr const char* kGarbage = "\xff{0}<size=#,,#\n[";

// The brackets balance, so no reader can turn the text down for its syntax. The strain is in the
// 60,000 levels of nesting, with another member still to be read after them.
std::string DeepJson() {
    constexpr std::size_t kDepth = 60'000;
    return R"({"a":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + R"(,"b":1})";
}

std::vector<Damage> Damages() {
    using enum Place;
    return {
        {"LargestInt", Keys, {kMostInt}},
        {"SmallestInt", Keys, {kLeastInt}},
        {"EveryFlagSet", Keys, {kOne}},
        {"HugeReals", Keys, {3e38}},
        {"UnusableNumbers", Keys, {std::nan(""), -1e300, -3e38, kMostInt * kMostInt}},
        {"Garbage", Keys, {kGarbage, DeepJson()}},
        {"HugeNumbersAsText", Keys, {"1e308"}},
        {"FarDates", Keys, {kLastDate}},
        {"FlagsAndFarDates", Keys, {kOne, kLastDate}},
        {"FlagsAndOldDates", Keys, {kOne, kFirstDate, kMostInt}},
        {"LargestFields", Fields, {"2147483647"}},
        {"NegativeFields", Fields, {"-1e30"}},
        {"MistypedFields", Fields, {"[null]"}},
        {"HugeRules", Configuration, {"2147483647", "1e308"}},
        {"NegativeRules", Configuration, {"-1", "0"}},
    };
}

/// Each @ is a number. The last entry serves every other key.
constexpr std::pair<const char*, const char*> kRecords[] = {
    {"USER_me", R"({"Name":"<size=9{0}","UserIndex":@,"Coins":@,"Shields":@,"Brokens":@,"Chips":@,"Stars":@,)"
                R"("Index":0,"Level":@,"StepIndex":@,"m_attackedList":[@,@]})"},
    {"SPAWN_DATA", R"({"m_spawnDatas":[{"item":@,"max":@,"number":@},{"item":0,"max":@,"number":@}]})"},
    {"ZUP_MISSIONS", R"({"m_missions":[{"m_type":@},{"m_type":0,"m_count":@,"m_finishCount":@},)"
                     R"({"m_type":2,"m_count":@,"m_finishCount":@}],"m_timerStr":"9999-12-31T23:59:59Z"})"},
    {"PENDING_REWARDS",
     R"([{"kind":"coins","amount":@},{"kind":"chips","amount":@},{"kind":"stars","amount":@},)"
     R"({"kind":"shields","amount":@},{"kind":"Pearl","amount":@},)"
     R"({"kind":"spin","amount":@,"cause":"Raid ? ?"},{"kind":"?","amount":@}])"},
    {"DELIVERIES", R"([{"chips":@,"coins":@}])"},
    {"", R"({"amount":@,"chips":@,"coins":@})"},
};

// Picks the first record whose name ends the key and puts the number at each @. The entry for all
// other keys stands last, so the search always finds one, and a record added after it would never
// be reached. With -1e30, DELIVERIES gives [{"chips":-1e30,"coins":-1e30}].
std::string RecordFor(std::string_view key, const std::string& number) {
    const auto* record =
        std::ranges::find_if(kRecords, [&](auto entry) { return key.ends_with(entry.first); });
    return std::regex_replace(record->second, std::regex("@"), number);
}

/// Holds a damaged value under whichever key the game asks for, until the game writes its own. So it needs
/// no list of keys, and covers those of tomorrow.
class DamagedStore : public platform::MemoryStore {
public:
    explicit DamagedStore(Damage damage) : m_damage(std::move(damage)) {}

    // Reading is const to the caller, yet the first read of a key may store a value, hence the
    // cast. Later reads return whatever the store holds by then.
    std::optional<Value> Get(std::string_view key) const override {
        if (!m_asked.contains(key)) const_cast<DamagedStore*>(this)->Plant(key);
        return MemoryStore::Get(key);
    }

    // Marks the key as asked, so that a read after the erasure finds nothing instead of a fresh
    // damaged value.
    void Erase(std::string_view key) override {
        m_asked.emplace(key);
        MemoryStore::Erase(key);
    }

    std::size_t KeysAsked() const { return m_asked.size(); }

private:
    /// Of keys that differ in their numbers alone; a real store does not hold such a row without end.
    static constexpr int kLargestFamily = 40;

    void OnWrite(std::string_view key) override { m_asked.emplace(key); }

    // Runs at most once for a key, which is marked even if nothing is planted, so a family counts
    // distinct keys. The keys item7 and item12 both belong to the family "item", and the 41st key
    // of a family stays absent.
    void Plant(std::string_view key) {
        m_asked.emplace(key);
        std::string family(key);
        std::erase_if(family, [](char character) { return character >= '0' && character <= '9'; });
        if (m_damage.place == Place::Configuration || ++m_familySizes[family] > kLargestFamily) return;
        Value value = m_random.Pick(m_damage.values);
        if (m_damage.place == Place::Fields) value = RecordFor(key, std::get<std::string>(value));
        // The saver's own records are enciphered after the numbers are put in, so that the damage
        // lies in the fields and not in the cipher text.
        const bool isEnciphered =
            m_damage.place == Place::Fields && key.starts_with(ZupSaver::SAVE_FILE_NAME);
        Set(key,
            isEnciphered ? *ZupSaver::Encrypt(std::get<std::string>(value), Setting("savePassword")) : value);
    }

    Damage m_damage;
    RandomSource m_random;
    std::set<std::string, std::less<>> m_asked;
    std::map<std::string, int> m_familySizes;
};

/// The bundled rules with other prices, conditions and brackets.
std::string DamagedRules(const std::string& whole, const std::string& real) {
    std::string rules = platform::ReadAsset("tuning/reward_rules.json").value();
    const auto replace = [&](const char* pattern, const std::string& by) {
        rules = std::regex_replace(rules, std::regex(pattern), by);
    };
    // The closing quote right after the digits keeps lists out of this pattern. Under HugeRules
    // "5" becomes "2147483647", and the next pattern turns "1,2,3" into
    // "2147483647,2147483647,1e308".
    replace(R"~("param": "\d+")~", Format(R"("param": "{0}")", whole));
    replace(R"~("param": "[\d.]+,[^"]*")~", Format(R"("param": "{0},{0},{1}")", whole, real));
    replace(R"~("(value|coin_num)": "[^"]*")~", Format(R"("$1": "{0}")", real));
    return rules;
}

class DamagedSave : public testing::TestWithParam<Damage> {
protected:
    // Runs while m_game is being initialised, so it may use only members declared before it, such
    // as the folder and the store. As it returns a value it cannot use ASSERT_TRUE, and after a
    // failed write the launch still goes on.
    app::LaunchOptions Prepare() {
        const Damage& damage = GetParam();
        app::LaunchOptions launch{.dataFolder = m_folder.Path(), .seed = 1, .windowSize = {540, 960}};
        launch.store = &m_store;
        std::string cache = kGarbage;
        if (damage.place == Place::Configuration) {
            cache = DamagedRules(std::get<std::string>(damage.values[0]),
                                 std::get<std::string>(damage.values[1]));
            launch.settingsFile = m_folder / "settings.json";
            EXPECT_TRUE(platform::WriteFileAtomically(*launch.settingsFile,
                                                      R"({"rewardRulesHost":"http://127.0.0.1:1"})"));
        }
        EXPECT_TRUE(platform::WriteFileAtomically(m_folder / TavrosiSDKMoreConfigManager::fileName, cache));
        return launch;
    }

    void VisitEveryPage() {
        const auto pages = TavrosiAllUIHandler::I->Menus();
        for (const auto& page : pages) {
            m_game.Do("open {0}", page->Owner().Name());
            m_game.Do("wait 0.1");
            page->Dismiss();
        }
    }

    TempFolder m_folder;
    DamagedStore m_store{GetParam()};
    std::ostringstream m_script;
    monkey::ScriptedGame m_game{{.launch = Prepare()}, m_script};
};

TEST_P(DamagedSave, TheGameStartsAndPlaysAndItsPagesOpen) {
    monkey::Monkey monkey(m_game, 1);
    ASSERT_TRUE(monkey.SpinAgain()) << m_game.Describe();
    monkey.Play(20);
    // The same check as before the play, so a failure here means that the game got stuck along the
    // way and not at its start.
    ASSERT_TRUE(monkey.SpinAgain()) << m_game.Describe() << '\n' << m_script.str();
    VisitEveryPage();

    RecordProperty("keys", static_cast<int>(m_store.KeysAsked()));
    for (const std::string& error : m_game.TakeErrors()) EXPECT_TRUE(error.ends_with(".unreadable")) << error;
}

INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::ValuesIn(Damages()), testing::PrintToStringParamName());

}  // namespace
}  // namespace vidovaro::test
