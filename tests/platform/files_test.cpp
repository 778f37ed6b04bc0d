#include "platform/files.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/data_folder.h"
#include "platform/resources.h"
#include "platform/store.h"
#include "platform/system_device.h"
#include "support/log_capture.h"
#include "support/stalled_disk.h"
#include "support/temp_folder.h"

namespace vidovaro::platform {
namespace {

using testing::HasSubstr;

TEST(Files, AFailedWriteLeavesTheOldContent) {
    const test::TempFolder folder;
    const std::string path = folder / "new/folder/file";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));

    std::filesystem::create_directory(path + ".new");
    EXPECT_FALSE(WriteFileAtomically(path, "new"));

    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
}

TEST(Files, AreWrittenLaterOnAThreadOfTheirOwnAndReadBackAtOnce) {
    const test::TempFolder folder;
    const std::string path = folder / "file";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    std::shared_future<bool> written;
    {
        test::StalledDisk disk;
        const test::FileWriteHook stalled(disk.Hook());
        written = WriteFileLater(path, "new");
        for (int write = 0; write < 1000; ++write) WriteFileLater(path, "newer " + std::to_string(write));
        EXPECT_EQ(ReadFile(path), "newer 999");
        EXPECT_TRUE(FileExists(folder / "file"));
        EXPECT_FALSE(WaitForFileWrites(0.05));
        std::ifstream onDisk(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(onDisk), {}), "old");

        disk.LetGo();
        EXPECT_TRUE(WaitForFileWrites(Store::kForever));
        EXPECT_EQ(disk.WritesByTheCaller(), 0);
        EXPECT_LE(disk.OtherWrites(), 2) << "each path is written once with its latest bytes";
    }
    EXPECT_TRUE(written.get());
    std::ifstream onDisk(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(onDisk), {}), "newer 999");

    const test::FullDisk full;
    EXPECT_FALSE(WriteFileLater(path, "lost").get());
    EXPECT_EQ(ReadFile(path), "newer 999");
}

// Otherwise the write would make the folder again after it was removed, and leave it behind.
TEST(Files, ATemporaryFolderGoesOnlyOnceWhatWasGivenToBeWrittenInItIs) {
    std::string path;
    {
        const test::FileWriteHook slow([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
        const test::TempFolder folder;
        path = folder.Path();
        WriteFileLater(folder / "kept", "late");
    }
    EXPECT_TRUE(WaitForFileWrites(Store::kForever));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Resources, AreFoundFromAnyFolderAndAMissingOneIsNamedWithTheLogOff) {
    const test::LogCapture log;
    SetLogEnabled(false);
    std::filesystem::current_path("/");

    EXPECT_THAT(ListAssets("texts"), testing::Contains("texts/PPText/US/Menu.txt"));
    EXPECT_TRUE(ReadAsset("texts/PPText/US/Menu.txt"));
    EXPECT_FALSE(ReadAsset("art/nothing.svg"));
    Log("dropped");

    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("art/nothing.svg")));
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST(DataFolder, RefusesASecondUserUntilTheFirstIsGone) {
    const test::TempFolder folder;
    {
        const DataFolder first(folder / "data");
        EXPECT_THAT([&] { DataFolder second(folder / "data/"); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(DataFolder{folder / "data"});
}

// The id goes into the store, which saves it off the game's thread; an id that an earlier version kept in a
// file is taken over.
TEST(SystemDevice, EachInstallKeepsAnIdOfItsOwnInItsStore) {
    const test::TempFolder one;
    const test::TempFolder other;
    ASSERT_TRUE(WriteFileAtomically(one / "install_id", "garbage"));
    const std::string kept = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(WriteFileAtomically(other / "install_id", kept));
    MemoryStore oneStore;
    MemoryStore otherStore;
    std::string id;
    {
        test::StalledDisk disk;
        const test::FileWriteHook watched(disk.Hook());
        id = SystemDevice(one.Path(), oneStore, true).Id();
        EXPECT_EQ(SystemDevice(other.Path(), otherStore, true).Id(), kept);
        EXPECT_EQ(disk.WritesByTheCaller() + disk.OtherWrites(), 0);
    }
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(id, kept);
    EXPECT_EQ(oneStore.Get("INSTALL_ID"), Store::Value(id));
    EXPECT_EQ(SystemDevice(one.Path(), oneStore, true).Id(), id);
    RemoveFile(other / "install_id");
    EXPECT_EQ(SystemDevice(other.Path(), otherStore, true).Id(), kept);
}

}  // namespace
}  // namespace vidovaro::platform
