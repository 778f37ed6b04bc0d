#include "platform/sqlite_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <limits>

#include "platform/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace vidovaro::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Value = Store::Value;

/// Makes every write to a file fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit nothing{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_limit); }

private:
    rlimit m_limit{};
};

class SqliteStoreTest : public testing::Test {
protected:
    test::TempFolder folder;
    test::LogCapture log;
    std::string path = folder / "save.db";
};

TEST_F(SqliteStoreTest, KeepsWhatWasCommittedWithItsType) {
    const std::map<std::string, Value> values = {
        {"whole", std::numeric_limits<std::int64_t>::min()},
        {"float", 2.0},
        {"digits", "12"},
        {"empty", ""},
        {"'); DROP TABLE preferences; --", std::string("a\0\xff", 3)}};
    {
        SqliteStore store(path);
        for (const auto& [key, value] : values) store.Set(key, value);
        store.Set("erased", 1);
        ASSERT_TRUE(store.Commit());
        store.Erase("erased");
        ASSERT_TRUE(store.Commit());
        store.Set("never committed", 1);
    }
    const SqliteStore store(path);
    EXPECT_EQ(store.Keys().size(), values.size());
    for (const auto& [key, value] : values) EXPECT_EQ(store.Get(key), value) << key;
}

TEST_F(SqliteStoreTest, ACommitSurvivesAKill) {
    const auto commitAndDie = [&] {
        SqliteStore store(path);
        store.Set("chips", 7);
        store.Commit();
        store.Set("chips", 8);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SqliteStore(path).Get("chips"), Value(7));
}

TEST_F(SqliteStoreTest, AFailedCommitIsReportedOnceAndTriedAgain) {
    {
        SqliteStore store(path);
        store.Set("chips", 1);
        ASSERT_TRUE(store.Commit());
        {
            const FullDisk full;
            store.Set("chips", 1);
            EXPECT_TRUE(store.Commit()) << "an equal value needs no disk";
            store.Set("chips", 2);
            EXPECT_FALSE(store.Commit());
            store.Set("coins", 3);
            EXPECT_FALSE(store.Commit());
        }
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot save")));
        EXPECT_TRUE(store.Commit());
    }
    const SqliteStore store(path);
    EXPECT_EQ(store.Get("chips"), Value(2));
    EXPECT_EQ(store.Get("coins"), Value(3));
}

TEST_F(SqliteStoreTest, EachDamagedFileIsSetAsideUntouched) {
    {
        SqliteStore store(path);
        for (int i = 0; i < 500; ++i) store.Set("key" + std::to_string(i), std::string(100, 'x'));
        store.Commit();
    }
    const std::string sound = ReadFile(path).value();
    const std::string damaged[] = {std::string(5000, '?'), sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(3 * 4096, 4096, 4096, '\x7f')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(WriteFileAtomically(path, bytes));
        SqliteStore store(path);
        const std::string keptAs = path + ".damaged-" + std::to_string(++number);
        EXPECT_TRUE(ReadFile(keptAs) == bytes) << keptAs;
        EXPECT_THAT(log.errors, testing::Contains(HasSubstr(keptAs)));
        EXPECT_TRUE(store.Keys().empty());
        store.Set("chips", 1);
        EXPECT_TRUE(store.Commit());
    }
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsNotTakenForDamage) {
    std::filesystem::create_directory(path);
    EXPECT_THROW(SqliteStore{path}, std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace vidovaro::platform
