#include "platform/sqlite_store.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <limits>
#include <thread>

#include "platform/files.h"
#include "platform/write_hook.h"
#include "support/confined_child.h"
#include "support/log_capture.h"
#include "support/sanitizers.h"
#include "support/stalled_disk.h"
#include "support/temp_folder.h"

#if defined(VIDOVARO_ADDRESS_SANITIZER) || defined(VIDOVARO_THREAD_SANITIZER)
// The sanitizers' allocators keep their own count; g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vidovaro::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Value = Store::Value;

using test::FullDisk;
namespace fs = std::filesystem;

/// The bytes that the process has allocated and not freed.
std::size_t AllocatedBytes() {
#if defined(VIDOVARO_ADDRESS_SANITIZER) || defined(VIDOVARO_THREAD_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

class SqliteStoreTest : public testing::Test {
protected:
    /// Quits cleanly, which leaves no log.
    static void Save(const std::string& at, int keys = 1) {
        SqliteStore store(at);
        store.Set("chips", 7);
        for (int key = 1; key < keys; ++key) store.Set(fmt::format("key {:03}", key), std::string(100, 'x'));
        store.Commit();
    }

    /// Leaves the save with a write-ahead log that holds its last commit, as a kill does.
    void SaveWithALog(const std::string& at) {
        const auto commitAndDie = [&] {
            SqliteStore store(at);
            store.Set("chips", 8);
            store.Commit();
            store.Flush();
            std::raise(SIGKILL);
            return 0;
        };
        ASSERT_EQ(test::RunConfined({.dropRoot = false}, commitAndDie).exitCode, 128 + SIGKILL);
        ASSERT_GT(fs::file_size(at + "-wal"), 0U);
    }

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
        store.Flush();
        store.Set("chips", 8);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(SqliteStore(path).Get("chips"), Value(7));
}

TEST_F(SqliteStoreTest, TheDiskIsLeftToAThreadOfTheStoresOwn) {
    {
        SqliteStore store(path);
        test::StalledDisk disk;
        const WriteHook stuck(disk.Hook());

        store.Set("chips", 7);
        store.Set("coins", 1);
        EXPECT_TRUE(store.Commit());
        store.Set("chips", 8);
        store.Erase("coins");
        EXPECT_TRUE(store.Commit());
        EXPECT_EQ(store.Get("chips"), Value(8));
        EXPECT_EQ(store.Get("coins"), std::nullopt);
        EXPECT_EQ(store.LastWrite(), 2U);
        EXPECT_EQ(store.LastSaved(), 0U) << "the disk is stuck";

        disk.LetGo();
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.LastSaved(), 2U);
        EXPECT_EQ(disk.WritesByTheCaller(), 0);
    }
    const SqliteStore store(path);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"chips"});
    EXPECT_EQ(store.Get("chips"), Value(8));
}

// Commits queue up behind a slow disk and are saved several at a time; a kill while that happens must leave
// the first commits whole and nothing of a later one.
TEST_F(SqliteStoreTest, AKillWhileSavingKeepsTheCommitsInOrder) {
    constexpr int kCommits = 30;
    for (const int writes : {1, 2, 3, 5, 8, 13, 21, 34, 55}) {
        SCOPED_TRACE(testing::Message() << "killed after write " << writes);
        std::filesystem::remove(path);
        std::filesystem::remove(path + "-wal");
        const auto commitAndDie = [&] {
            SqliteStore store(path);
            std::atomic<int> writesLeft = writes;
            const WriteHook fuse([&] {
                if (--writesLeft == 0) std::raise(SIGKILL);
            });
            for (int commit = 1; commit <= kCommits; ++commit) {
                store.Set("last", commit);
                store.Set("commit " + std::to_string(commit), std::string(1000, 'x'));
                if (commit > 1) store.Erase("commit " + std::to_string(commit - 1));
                store.Commit();
                if (commit % 4 == 0) store.Flush();
            }
            store.Flush();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");

        const SqliteStore store(path);
        const auto last = store.Get("last");
        const std::int64_t saved = last ? std::get<std::int64_t>(*last) : 0;
        const std::vector<std::string> expected =
            saved ? std::vector{"commit " + std::to_string(saved), std::string("last")}
                  : std::vector<std::string>{};
        EXPECT_EQ(store.Keys(), expected);
    }
}

TEST_F(SqliteStoreTest, AFailedCommitIsReportedOnceAndTriedAgain) {
    {
        SqliteStore store(path);
        store.Set("chips", 1);
        ASSERT_TRUE(store.Commit());
        ASSERT_TRUE(store.Flush());
        {
            const FullDisk full;
            store.Set("chips", 1);
            EXPECT_TRUE(store.Commit()) << "an equal value needs no disk";
            EXPECT_TRUE(store.Flush());
            store.Set("chips", 2);
            store.Commit();
            EXPECT_FALSE(store.Flush());
            store.Set("coins", 3);
            EXPECT_FALSE(store.Commit()) << "saving fails";
            EXPECT_FALSE(store.Flush());
            EXPECT_EQ(store.LastSaved(), 1U);
        }
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot save")));
        store.Commit();
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.LastSaved(), 3U);
    }
    const SqliteStore store(path);
    EXPECT_EQ(store.Get("chips"), Value(2));
    EXPECT_EQ(store.Get("coins"), Value(3));
}

/// While `refusing` is set, SQLite refuses to prepare the statements of one kind on every connection opened
/// while the object lives, as an authoriser may. That leaves the transaction that it meets open, as a commit
/// that meets a busy lock would (the store holds its file exclusively, so no second connection can make it
/// meet one): SQLite rolls back by itself only after a fault of the disk or of memory.
class Refusal {
public:
    Refusal(int action, std::string_view what) {
        refused = {action, std::string(what)};
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(Install));
    }
    ~Refusal() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(Install)); }
    Refusal(const Refusal&) = delete;
    Refusal& operator=(const Refusal&) = delete;

    static inline std::atomic<bool> refusing = false;

private:
    static int Install(sqlite3* connection, char** /*error*/, const sqlite3_api_routines* /*api*/) {
        return sqlite3_set_authorizer(connection, Authorise, nullptr);
    }
    static int Authorise(void* /*unused*/, int action, const char* what, const char* /*detail*/,
                         const char* /*database*/, const char* /*trigger*/) {
        const bool refuse = refusing && action == refused.first && what && refused.second == what;
        return refuse ? SQLITE_DENY : SQLITE_OK;
    }

    static inline std::pair<int, std::string> refused;
};

// A save that fails with its transaction still open must not keep the store from saving once the fault is
// gone: the next save rolls that transaction back and saves everything again.
TEST_F(SqliteStoreTest, ASaveThatFailsWithItsTransactionOpenIsRolledBackAndTheNextSavesItAll) {
    struct Case {
        const char* name;
        int action;
        const char* what;
    };
    const Case cases[] = {{"the commit refused", SQLITE_TRANSACTION, "COMMIT"},
                          // "chips" is written before "coins" is erased.
                          {"an erasure refused after a write", SQLITE_DELETE, "preferences"}};
    for (const auto& [name, action, what] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(path);
        std::filesystem::remove(path + "-wal");
        log.errors.clear();
        const Refusal refusal(action, what);
        {
            SqliteStore store(path);
            store.Set("chips", 1);
            store.Set("coins", 1);
            store.Commit();
            ASSERT_TRUE(store.Flush());

            Refusal::refusing = true;
            store.Set("chips", 2);
            store.Erase("coins");
            store.Commit();
            EXPECT_FALSE(store.Flush());
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("not authorized")));
            Refusal::refusing = false;

            store.Set("gems", 3);
            store.Commit();
            EXPECT_TRUE(store.Flush());
            EXPECT_EQ(store.LastSaved(), 3U);
        }
        const SqliteStore store(path);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"chips", "gems"}));
        EXPECT_EQ(store.Get("chips"), Value(2));
        EXPECT_EQ(store.Get("gems"), Value(3));
    }
}

// While the writer is held, the commits that wait for it are merged, so that they take the room of their keys
// and not of their number.
TEST_F(SqliteStoreTest, CommitsThatWaitForAHeldWriterTakeTheRoomOfTheirKeys) {
    constexpr int kCommits = 100'000;
    constexpr std::size_t kMebibyte = std::size_t{1} << 20;
    std::string value(4096, 'x');
    {
        SqliteStore store(path);
        test::StalledDisk disk;
        const WriteHook held(disk.Hook());
        store.Set("first", 1);
        store.Commit();
        while (disk.OtherWrites() == 0) std::this_thread::yield();

        const std::size_t before = AllocatedBytes();
        {
            const std::vector<char> probe(2 * kMebibyte, 'p');
            // Clang would leave out an allocation that nothing reads.
            asm volatile("" : : "r"(probe.data()) : "memory");
            ASSERT_GE(AllocatedBytes(), before + probe.size()) << "the count of allocated bytes is of no use";
        }
        for (int commit = 1; commit <= kCommits; ++commit) {
            value.replace(0, 6, fmt::format("{:06}", commit));
            store.Set("value", value);
            store.Commit();
        }
        const std::size_t after = AllocatedBytes();
        RecordProperty("GrowthBytes", static_cast<int>(std::min<std::size_t>(after - before, INT32_MAX)));
        EXPECT_LT(after, before + kMebibyte) << "grew by " << (after - before) << " bytes";
        EXPECT_EQ(store.LastSaved(), 0U);

        disk.LetGo();
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.LastSaved(), kCommits + 1U);
    }
    EXPECT_EQ(SqliteStore(path).Get("value"), Value(value));
}

// A failing disk costs no attempt in every frame: the pause between two grows from half a second. Going to
// the background, which flushes, and quitting try again at once.
TEST_F(SqliteStoreTest, AFailingSaveIsTriedAgainAfterAGrowingPauseAndAtOnceWhenTheGameLeaves) {
    using std::chrono::milliseconds;
    std::atomic<int> writes = 0;
    const WriteHook counter([&] { ++writes; });
    {
        SqliteStore store(path);
        {
            const FullDisk full;
            store.Set("frame", 0);
            store.Commit();
            // The attempt half a second after the first may fall in these frames, and no other: the one after
            // comes a second after that one has failed. Counted from before the first, however late the
            // frames start.
            const auto end = std::chrono::steady_clock::now() + milliseconds(1200);
            EXPECT_FALSE(store.Flush());
            const int writesInAnAttempt = writes;
            ASSERT_GT(writesInAnAttempt, 0);

            int frame = 1;
            for (; std::chrono::steady_clock::now() < end; ++frame) {
                store.Set("frame", frame);
                EXPECT_FALSE(store.Commit());
                std::this_thread::sleep_for(milliseconds(16));
            }
            EXPECT_LE(writes, 2 * writesInAnAttempt) << "in " << frame << " frames";
            // Each of these tries at once, and doubles the pause.
            for (int attempt = 0; attempt < 5; ++attempt) EXPECT_FALSE(store.Flush());
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot save")));
        }
        // The next attempt is at least sixteen seconds away: a save well before that was tried at once,
        // however slow the machine.
        store.Set("frame", -1);
        store.Commit();
        EXPECT_TRUE(store.Flush(8.0));
        {
            const FullDisk full;
            store.Set("frame", -2);
            store.Commit();
            EXPECT_FALSE(store.Flush());
        }
    }
    EXPECT_EQ(SqliteStore(path).Get("frame"), Value(-2)) << "quitting saved it at once";
}

// Closing checkpoints the write-ahead log into the file, which writes again: after a save that a stalled disk
// kept longer than the background wait, that would make the quit wait for the stall a second time.
TEST_F(SqliteStoreTest, QuittingAfterASaveSlowerThanTheBackgroundWaitLeavesTheCheckpointToTheNextLaunch) {
    constexpr auto kStall = std::chrono::duration<double>(Store::kBackgroundWaitSeconds + 0.2);
    for (const bool stalled : {false, true}) {
        SCOPED_TRACE(stalled ? "the last save stalled" : "the last save was quick");
        std::filesystem::remove(path);
        std::filesystem::remove(path + "-wal");
        std::atomic<bool> stallNext = false;
        const WriteHook disk([&] {
            if (stallNext.exchange(false)) std::this_thread::sleep_for(kStall);
        });
        {
            SqliteStore store(path);
            store.Set("chips", 7);
            store.Commit();
            ASSERT_TRUE(store.Flush());
            stallNext = stalled;
            store.Set("chips", 8);
            store.Commit();
        }
        EXPECT_EQ(FileExists(path + "-wal"), stalled)
            << "the log is checkpointed and removed on a quick quit";
        EXPECT_EQ(SqliteStore(path).Get("chips"), Value(8));
    }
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

// SQLite makes a log beside a file that it opens, which stays empty until something is written: such a log is
// no part of the save, and would be left as litter beside the damaged file.
TEST_F(SqliteStoreTest, ADamagedFileIsSetAsideWithItsLogOnlyWhenTheLogHoldsSomething) {
    enum class Log { None, Empty, Commits };
    enum class Damage {
        NoDatabase,
        Header,
        /// The file opens, so SQLite makes its log, and fails the integrity check.
        /// The last page, which holds no key of the log's commit.
        Table
    };
    struct Case {
        const char* name;
        Damage damage;
        Log log;
        /// A log is already there by the first free name, whose file was removed.
        bool strayLog;
    };
    const Case cases[] = {{"a file of no database, without a log", Damage::NoDatabase, Log::None, false},
                          {"a damaged table, whose log SQLite makes", Damage::Table, Log::None, false},
                          {"a damaged header beside an empty log", Damage::Header, Log::Empty, false},
                          {"a damaged table whose log holds a commit", Damage::Table, Log::Commits, false},
                          {"the first free name has a log already", Damage::NoDatabase, Log::Empty, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry);
        log.errors.clear();
        Save(path, 100);
        if (test.log == Log::Commits) SaveWithALog(path);
        std::string bytes = ReadFile(path).value();
        ASSERT_GT(bytes.size(), 3 * 4096U);
        switch (test.damage) {
            case Damage::NoDatabase: bytes.assign(5000, '?'); break;
            case Damage::Header: bytes.replace(0, 16, 16, '?'); break;
            case Damage::Table: bytes.replace(bytes.size() - 4096, 4096, 4096, '\x7f'); break;
        }
        ASSERT_TRUE(WriteFileAtomically(path, bytes));
        if (test.log == Log::Empty) {
            ASSERT_TRUE(WriteFileAtomically(path + "-wal", ""));
        }
        const std::string logBytes = ReadFile(path + "-wal").value_or("");
        if (test.strayLog) {
            ASSERT_TRUE(WriteFileAtomically(path + ".damaged-1-wal", "stray"));
        }

        {
            SqliteStore store(path);
            EXPECT_TRUE(store.Keys().empty());
            store.Set("chips", 1);
            EXPECT_TRUE(store.Commit());
        }
        const std::string keptAs = path + (test.strayLog ? ".damaged-2" : ".damaged-1");
        EXPECT_TRUE(ReadFile(keptAs) == bytes);
        if (test.log == Log::Commits) {
            EXPECT_TRUE(ReadFile(keptAs + "-wal") == logBytes);
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("it is kept as " + keptAs + ", with its log as " +
                                                          keptAs + "-wal, and a new game starts")));
        } else {
            EXPECT_FALSE(fs::exists(keptAs + "-wal"));
            EXPECT_THAT(log.errors, ElementsAre(HasSubstr("it is kept, whole, as " + keptAs +
                                                          " (its log held nothing), and a new game starts")));
        }
        if (test.strayLog) {
            EXPECT_EQ(ReadFile(path + ".damaged-1-wal"), "stray");
        }
        for (const auto& [name, file] : test::FolderContents(folder.Path())) {
            EXPECT_FALSE(file.bytes.empty()) << name << " is left empty";
        }
        EXPECT_EQ(SqliteStore(path).Get("chips"), Value(1));
    }
}

// Root writes whatever the permission bits say, so where the tests run as root a child that runs as nobody
// meets the save as a user without the right to write it would.
TEST_F(SqliteStoreTest, ASaveThatMayNotBeWrittenIsRefusedBeforeAnythingIsWritten) {
    enum class Existing { None, File, FileAndLog };
    struct Case {
        const char* name;
        Existing save;
        fs::perms folderMode;
        fs::perms saveMode;
        fs::perms logMode;
        /// The save, or with `folderOfAnother` its folder, stays root's.
        bool ofAnother;
        bool folderOfAnother;
        bool readOnlyFileSystem;
        /// After "cannot write the save PATH: ", with "DATA" for the folder; empty for a save that opens.
        std::string why;
        /// The save is to be in a folder inside DATA that is not there yet.
        bool inNewFolder = false;
    };
    constexpr auto rw = fs::perms(0644), ro = fs::perms(0444), rwx = fs::perms(0755), rx = fs::perms(0555);
    const Case cases[] = {
        {"a writable folder and save", Existing::FileAndLog, rwx, rw, rw, false, false, false, ""},
        {"a read-only folder that holds a save", Existing::File, rx, rw, rw, false, false, false,
         "the folder DATA is read-only"},
        {"a read-only folder that holds a save and its log", Existing::FileAndLog, rx, rw, rw, false, false,
         false, "the folder DATA is read-only"},
        {"a read-only folder that holds no save yet", Existing::None, rx, rw, rw, false, false, false,
         "the folder DATA is read-only"},
        {"a read-only save in a writable folder", Existing::File, rwx, ro, rw, false, false, false,
         "the file is read-only"},
        {"a read-only save and log in a writable folder", Existing::FileAndLog, rwx, ro, ro, false, false,
         false, "the file is read-only"},
        {"a read-only log beside a writable save", Existing::FileAndLog, rwx, rw, ro, false, false, false,
         "its log DATA/save.db-wal is read-only"},
        {"a save of another user", Existing::File, rwx, rw, rw, true, false, false,
         "the file may not be written: Permission denied"},
        {"a folder of another user", Existing::None, rwx, rw, rw, false, true, false,
         "the folder DATA may not be written: Permission denied"},
        {"a read-only file system", Existing::FileAndLog, rwx, rw, rw, false, false, true,
         "the folder DATA is on a read-only file system"},
        {"a folder yet to be made in a read-only folder", Existing::None, rx, rw, rw, false, false, false,
         "the folder DATA that would hold it is read-only", true},
    };
    fs::permissions(folder.Path(), rwx);
    std::vector<std::string> skipped;
    int caseNumber = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string data = folder / std::to_string(++caseNumber);
        const std::string save = data + (test.inNewFolder ? "/new/save.db" : "/save.db");
        fs::create_directory(data);
        // So that the folder can be emptied and removed however the case ends.
        struct WritableAgain {
            const std::string& folder;
            ~WritableAgain() { fs::permissions(folder, fs::perms(0755)); }
        } writableAgain{data};
        if (test.save == Existing::FileAndLog) SaveWithALog(save);
        if (test.save == Existing::File) Save(save);
        if (!test.folderOfAnother) test::GiveToChild(data);
        for (const auto& [name, file] : test::FolderContents(data)) {
            if (!test.ofAnother) test::GiveToChild(data + '/' + name);
            fs::permissions(data + '/' + name, name.ends_with("-wal") ? test.logMode : test.saveMode);
        }
        fs::permissions(data, test.folderMode);
        if ((test.ofAnother || test.folderOfAnother) && geteuid() != 0) {
            skipped.emplace_back(std::string(test.name) + ": only root can give a file to another user");
            continue;
        }
        const auto before = test::FolderContents(data);

        const auto open = [&] {
            try {
                SqliteStore store(save);
                store.Set("opened", 1);
                store.Commit();
                return store.Flush() ? 0 : 2;
            } catch (const std::runtime_error& error) {
                std::fprintf(stderr, "%s\n", error.what());
                return 1;
            }
        };
        const auto outcome = test::RunConfined(
            {.readOnlyFolders = test.readOnlyFileSystem ? std::vector{data} : std::vector<std::string>{},
             // A read-only file system refuses root too.
             .dropRoot = !test.readOnlyFileSystem},
            open);
        if (!outcome.notConfined.empty()) {
            skipped.emplace_back(std::string(test.name) + ": " + outcome.notConfined);
            continue;
        }
        if (test.why.empty()) {
            EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
            EXPECT_EQ(SqliteStore(save).Get("opened"), Value(1));
            continue;
        }
        std::string why = test.why;
        for (std::size_t at; (at = why.find("DATA")) != std::string::npos;) why.replace(at, 4, data);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.errors, "cannot write the save " + save + ": " + why + "\n");
        EXPECT_EQ(test::FolderContents(data), before) << "the save is left as it was, with nothing beside it";
    }
    if (!skipped.empty()) {
        std::string reasons;
        for (const std::string& reason : skipped) reasons += "\n  " + reason;
        GTEST_SKIP() << "cases left out:" << reasons;
    }
}

TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsNotTakenForDamage) {
    std::filesystem::create_directory(path);
    EXPECT_THROW(SqliteStore{path}, std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace vidovaro::platform
