#include "app/application.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/command_line.h"
#include "platform/audio/audio_output.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics/renderer.h"
#include "platform/sqlite_store.h"
#include "platform/vibrator.h"
#include "platform/write_hook.h"
#include "support/confined_child.h"
#include "support/log_capture.h"
#include "support/stalled_disk.h"
#include "support/temp_folder.h"

namespace vidovaro::app {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr float kFrame = 1.0f / 60;
/// What the frame that goes to the background may take besides its wait for the disk, on a loaded machine
/// and under the sanitizers: anything short of a second wait for the disk, which would take as long as the
/// first.
constexpr double kFrameMargin = platform::Store::kBackgroundWaitSeconds;
/// After the failures of the test, the store's next attempt of its own is half a minute away: a save that
/// comes well before that was tried at once, however slow the machine.
constexpr auto kWellBeforeThePause = std::chrono::seconds(10);

class ApplicationTest : public testing::Test {
protected:
    void RunSeconds(double seconds) {
        for (double run = 0; run < seconds; run += kFrame) {
            m_clock.Advance(kFrame);
            game.RunFrame(kFrame);
        }
    }

    /// Sends the game to the background, in a frame of its own.
    void Leave() {
        game.HandleEvent(platform::PauseEvent{true});
        game.RunFrame(kFrame);
    }

    void Return() {
        game.HandleEvent(platform::PauseEvent{false});
        RunSeconds(1);
    }

    test::TempFolder folder;
    platform::VirtualClock m_clock;
    platform::NullRenderer renderer;
    platform::SilentAudioOutput audio;
    platform::NullVibrator vibrator;
    Application game{{.dataFolder = folder / "data", .windowSize = {540, 960}},
                     {m_clock, renderer, audio, vibrator}};
    platform::Store& store = game.GetEngine().GetPlatform().store;
};

// A phone may end a game in the background without a word, so what was played must be on disk by then.
TEST_F(ApplicationTest, GoingToTheBackgroundWaitsUntilWhatWasPlayedIsSaved) {
    RunSeconds(1);
    {
        const platform::WriteHook slowDisk(
            [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
        store.Set("CHIPS_NUMBER", std::int64_t{7});
        Leave();
        EXPECT_EQ(store.LastSaved(), store.LastWrite());
    }
    Return();
    {
        test::StalledDisk disk;
        const platform::WriteHook stalled(disk.Hook());
        store.Set("CHIPS_NUMBER", std::int64_t{8});
        const auto start = std::chrono::steady_clock::now();
        Leave();
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        RecordProperty("BackgroundWaitMilliseconds", static_cast<int>(waited.count() * 1000));
        EXPECT_LT(waited.count(), platform::Store::kBackgroundWaitSeconds + kFrameMargin)
            << "it waits once, and no longer than the limit";
        EXPECT_LT(store.LastSaved(), store.LastWrite());
        disk.LetGo();
        EXPECT_TRUE(store.Flush());
    }
}

// A kill after the disk has been freed loses what was played since it filled until a save succeeds, so the
// return from the background, after which a phone may kill the game at any moment, tries at once.
TEST_F(ApplicationTest, ReturningToTheForegroundTriesAFailedSaveAtOnce) {
    const test::LogCapture log;
    RunSeconds(1);
    {
        const test::FullDisk full;
        store.Set("CHIPS_NUMBER", std::int64_t{7});
        RunSeconds(0.1);
        // Each failed attempt doubles the pause before the next, up to half a minute.
        for (int attempt = 0; attempt < 6; ++attempt) ASSERT_FALSE(store.Flush());
        Leave();
        EXPECT_LT(store.LastSaved(), store.LastWrite());
    }
    Return();
    const auto end = std::chrono::steady_clock::now() + kWellBeforeThePause;
    while (store.LastSaved() < store.LastWrite() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(store.LastSaved(), store.LastWrite()) << "saved without waiting for the pause to end";
}

// A host that no request may use would make every request to it fail without a word, so the game refuses to
// start with it, as with a settings file that it cannot read.
TEST(LoadSettings, RefusesAHostOfPlainHttpOffThisMachine) {
    struct Case {
        const char* host;
        bool usable;
    };
    const Case cases[] = {
        {"https://example.invalid", true}, {"example.invalid/", true},  // HTTPS when no scheme is given
        {"http://127.0.0.1:8080", true},   {"http://localhost:8080/", true},
        {"http://[::1]:8080", true},       {"", true},  // the local stand-in
        {"http://example.invalid", false}, {"http://127.0.0.1.example.invalid", false},
        {"http://192.0.2.1:8080", false},  {"ftp://127.0.0.1", false},
    };
    const test::TempFolder folder;
    const std::string file = folder / "settings.json";
    for (const char* member : {"timeHost", "rewardRulesHost", "logHost"}) {
        for (const auto& [host, usable] : cases) {
            SCOPED_TRACE(testing::Message() << member << " " << host);
            ASSERT_TRUE(platform::WriteFileAtomically(file, fmt::format(R"({{"{}": "{}"}})", member, host)));
            if (usable) {
                EXPECT_EQ(LoadSettings(file).Text(member), host);
                continue;
            }
            try {
                LoadSettings(file);
                ADD_FAILURE() << "accepted";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), AllOf(HasSubstr(file), HasSubstr(member), HasSubstr(host),
                                                HasSubstr("use HTTPS")));
            }
        }
    }
    EXPECT_THROW(LoadSettings(folder / "missing.json"), std::runtime_error);
}

// A member that the game cannot use would start a game that misbehaves without a word: one that cannot read
// its own save resets the player's progress. Such a file is refused before the save is opened, and the error
// says what is wrong, never what a secret holds.
TEST(LoadSettings, RefusesAMemberThatTheGameCannotUseBeforeItTouchesTheSave) {
    struct Case {
        const char* json;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {R"({"savePassword": 5})", {"savePassword", "a value of type number", "a text that is not empty"}},
        {R"({"savePassword": ""})", {"savePassword", "a text of 0 bytes", "a text that is not empty"}},
        {R"({"rewardRulesKey": "short-secret"})",
         {"rewardRulesKey", "a text of 12 bytes", "exactly 16 bytes"}},
        {R"({"rewardRulesKey": "short-secret-key0"})",
         {"rewardRulesKey", "a text of 17 bytes", "exactly 16 bytes"}},
        // 16 characters, but not 16 bytes.
        {R"({"rewardRulesKey": "short-secret-kéy"})",
         {"rewardRulesKey", "a text of 17 bytes", "exactly 16 bytes"}},
        {R"({"timeHost": 42})", {"timeHost", "to 42", "must be a text"}},
        {R"({"logHost": "http://example.invalid"})", {"logHost", "http://example.invalid", "use HTTPS"}},
        // A host is shown without its user part, and told what is wrong with it.
        {R"({"logHost": "http://user:short-secret@example.invalid/"})",
         {"logHost", R"(to "http://example.invalid/")", "plain HTTP goes only to this machine: use HTTPS"}},
        {R"({"timeHost": "ftp://user:short-secret@127.0.0.1"})",
         {"timeHost", R"(to "ftp://127.0.0.1")", "not of ftp: use HTTPS"}},
        {R"({"geoIpHost": " https://example.invalid"})",
         {"geoIpHost", R"(to " https://example.invalid")", "without spaces around it"}},
        {R"({"rewardRulesHost": "https://example.invalid/\n"})",
         {"rewardRulesHost", "without spaces around it"}},
        {R"({"timehost": "https://example.invalid"})",
         {R"("timehost")", "does not know", "savePassword, rewardRulesKey, timeHost", "mediationFault"}},
        {R"({"mediationFault": "lod"})", {"mediationFault", R"("lod")", R"("load" or "show")"}},
        {R"({"remoteConfig": {"ad_on": 1}})", {"remoteConfig", R"({"ad_on":1})", "whose members are texts"}},
        {R"({"remoteConfig": "1"})", {"remoteConfig", "whose members are texts"}},
        {R"({"startupConfig": null})", {"startupConfig", "a value of type null", "seven fields"}},
        {R"({"testPanelConfig": "short-secret"})", {"testPanelConfig", "a text of 12 bytes", "seven fields"}},
        {R"({"rewardRulesHost": "https://"})",
         {"rewardRulesHost", R"("https://")", "an address that can be read"}},
        {R"(["savePassword"])", {"is not a JSON object"}},
        // The parser's message, without the text that it read last.
        {R"({"savePassword": "short-secret)",
         {"is not valid JSON: parse error at line 1, column 31: syntax error while parsing value - invalid "
          "string: missing closing quote"}},
        {"{\n  \"savePassword\": \"short-secret\",\n}",
         {"is not valid JSON: parse error at line 3, column 1: syntax error while parsing object key - ",
          "unexpected '}'; expected string literal"}},
        {"", {"is not valid JSON: the file is empty"}},
    };
    const test::TempFolder folder;
    const std::string data = folder / "data", file = folder / "settings.json";
    platform::VirtualClock clock;
    platform::NullRenderer renderer;
    platform::SilentAudioOutput audio;
    platform::NullVibrator vibrator;
    const Frontend frontend{clock, renderer, audio, vibrator};
    {
        // The save as a kill leaves it: the last commits are still in the log, which opening it would fold
        // in.
        Application game({.dataFolder = folder / "played", .windowSize = {540, 960}}, frontend);
        platform::Store& store = game.GetEngine().GetPlatform().store;
        store.Set("CHIPS_NUMBER", std::int64_t{7});
        game.RunFrame(kFrame);
        ASSERT_TRUE(store.Flush());
        std::filesystem::copy(folder / "played", data);
    }
    const auto saved = test::FolderContents(data);
    ASSERT_TRUE(saved.contains("save.db-wal"));

    for (const auto& [json, said] : cases) {
        SCOPED_TRACE(json);
        ASSERT_TRUE(platform::WriteFileAtomically(file, json));
        try {
            Application game({.dataFolder = data, .settingsFile = file, .windowSize = {540, 960}}, frontend);
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file), Not(HasSubstr("short-secret"))));
            for (const char* words : said) EXPECT_THAT(error.what(), HasSubstr(words));
        }
        EXPECT_EQ(test::FolderContents(data), saved) << "the save was touched";
        // Nor is a data folder made for a first launch.
        EXPECT_THROW(Application({.dataFolder = folder / "new", .settingsFile = file}, frontend),
                     std::runtime_error);
        EXPECT_FALSE(std::filesystem::exists(folder / "new"));
    }
    // What the bundled file holds is usable, and so is each member's own form.
    ASSERT_TRUE(platform::WriteFileAtomically(
        file, R"({"savePassword": "x", "rewardRulesKey": "0123456789abcdef", "mediationFault": "show",
                  "remoteConfig": {}, "geoIpHost": ""})"));
    EXPECT_EQ(LoadSettings(file).Text("mediationFault"), "show");
    EXPECT_EQ(LoadSettings(std::nullopt).Text("rewardRulesKey").size(), 16U);
}

// A settings file that cannot be read is refused as one that holds no JSON is, and the error says why. Root
// reads whatever the permission bits say: where the tests run as root, the game runs as nobody.
TEST(LoadSettings, SaysWhyAFileCannotBeRead) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    fs::permissions(folder.Path(), fs::perms(0755));
    const std::string base = fs::canonical(folder.Path());
    const std::string locked = base + "/locked.json", aFolder = base + "/folder.json";
    ASSERT_TRUE(platform::WriteFileAtomically(locked, "{}"));
    fs::permissions(locked, fs::perms::none);
    fs::create_directory(aFolder);
    const std::pair<std::string, const char*> cases[] = {
        {base + "/missing.json", "there is no such file"},
        {locked, "permission denied"},
        {aFolder, "it is a folder"},
    };
    for (const auto& [file, why] : cases) {
        const auto load = [&] {
            try {
                LoadSettings(file);
                return 0;
            } catch (const std::runtime_error& error) {
                std::fprintf(stderr, "%s\n", error.what());
                return 1;
            }
        };
        const auto outcome = test::RunConfined({}, load);
        if (!outcome.notConfined.empty()) GTEST_SKIP() << outcome.notConfined;
        EXPECT_EQ(outcome.exitCode, 1) << file;
        EXPECT_EQ(outcome.errors, "cannot read the settings file " + file + ": " + why + "\n");
    }
}

// A save that the player may not write would be lost at the first move, and SQLite would call that a disk
// failure, so the game refuses to start on it, as it refuses a settings file that it cannot read, and says
// why. Root writes whatever the permission bits say: where the tests run as root, the game runs as nobody.
TEST(Launch, RefusesASaveThatThePlayerMayNotWrite) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    fs::permissions(folder.Path(), fs::perms(0755));
    const std::string data = fs::canonical(folder.Path()) / "data";
    const std::string save = data + "/save.db";
    fs::create_directory(data);
    {
        platform::SqliteStore store(save);
        store.Set("CHIPS_NUMBER", std::int64_t{7});
        store.Commit();
    }
    test::GiveToChild(data);
    test::GiveToChild(save);
    fs::permissions(data, fs::perms(0555));
    const auto before = test::FolderContents(data);

    const auto launch = [&] {
        platform::VirtualClock clock;
        platform::NullRenderer renderer;
        platform::SilentAudioOutput audio;
        platform::NullVibrator vibrator;
        const char* arguments[] = {"vidovaro", "--data", data.c_str()};
        return RunProgram(3, arguments, "  --data DIR\n", [&](const CommandLine& line) {
            const Application game({.dataFolder = *line.Text("--data")}, {clock, renderer, audio, vibrator});
        });
    };
    const auto outcome = test::RunConfined({}, launch);
    if (!outcome.notConfined.empty()) GTEST_SKIP() << outcome.notConfined;
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.errors,
              "vidovaro: error: cannot write the save " + save + ": the folder " + data + " is read-only\n");
    EXPECT_EQ(test::FolderContents(data), before) << "the save is left as it was, with nothing beside it";
    fs::permissions(data, fs::perms(0755));
}

// The game checks its settings and its save before it opens its window, so that a machine without a display
// is told what is wrong with either, and not only that it has no display; and it creates nothing until the
// window is there, so that a launch refused for want of one leaves no folder and no file. The real game,
// started without one.
TEST(Launch, NamesABadSettingsFileOrSaveAlsoWhereThereIsNoDisplay) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    const std::string data = folder / "data", usable = folder / "usable.json",
                      broken = folder / "broken.json", firstLaunch = folder / "new/data";
    ASSERT_TRUE(platform::WriteFileAtomically(usable, "{}"));
    ASSERT_TRUE(platform::WriteFileAtomically(broken, "{broken"));
    fs::create_directory(data);
    const std::string save = fs::canonical(data) / "save.db";
    struct Case {
        std::string settings;
        std::string data;
        bool readOnlySave;
        std::string said;
    };
    const Case cases[] = {
        {broken, data, false, broken + " is not valid JSON: parse error at line 1, column 2"},
        {usable, data, true,
         "cannot write the save " + save + ": the folder " + fs::canonical(data).string() +
             " is on a read-only file system"},
        // With nothing else wrong, it says that there is no display.
        {usable, data, false, "there is no display to show the game on"},
        {usable, firstLaunch, false, "there is no display to show the game on"},
    };

    const std::string game = fs::read_symlink("/proc/self/exe").replace_filename("vidovaro");
    // No display, and no video driver named in its place.
    constexpr std::array kLeftOut{"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "XDG_RUNTIME_DIR="};
    std::vector<std::string> environment{"XDG_RUNTIME_DIR=" + folder.Path()};
    for (char** each = environ; *each; ++each) {
        const std::string_view variable = *each;
        if (std::ranges::none_of(kLeftOut, [&](const char* name) { return variable.starts_with(name); }))
            environment.emplace_back(variable);
    }
    std::vector<char*> environmentList;
    for (std::string& variable : environment) environmentList.push_back(variable.data());
    environmentList.push_back(nullptr);

    std::string notConfined;
    for (const auto& [settings, dataFolder, readOnlySave, said] : cases) {
        SCOPED_TRACE(said + " in " + dataFolder);
        const char* arguments[] = {game.c_str(), "--data",         dataFolder.c_str(),
                                   "--settings", settings.c_str(), "--frames",
                                   "1",          nullptr};
        const auto launch = [&] {
            execve(game.c_str(), const_cast<char* const*>(arguments), environmentList.data());
            return 127;
        };
        const auto outcome = test::RunConfined(
            {.readOnlyFolders = readOnlySave ? std::vector{data} : std::vector<std::string>{},
             .dropRoot = false},
            launch);
        if (!outcome.notConfined.empty()) {
            notConfined = outcome.notConfined;
            continue;
        }
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.errors, HasSubstr("vidovaro: error: " + said));
        EXPECT_TRUE(test::FolderContents(data).empty()) << "a file is left in the data folder";
        EXPECT_FALSE(fs::exists(folder / "new")) << "a data folder is made";
    }
    if (!notConfined.empty()) GTEST_SKIP() << "the read-only save is left out: " << notConfined;
}

}  // namespace
}  // namespace vidovaro::app
