#include "platform/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/data_folder.h"
#include "platform/resources.h"
#include "platform/system_device.h"
#include "support/log_capture.h"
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

TEST(SystemDevice, EachInstallKeepsAnIdOfItsOwn) {
    const test::TempFolder one;
    const test::TempFolder other;
    ASSERT_TRUE(WriteFileAtomically(one / "install_id", "garbage"));
    const std::string id = SystemDevice(one.Path(), true).Id();

    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(SystemDevice(one.Path(), true).Id(), id);
    EXPECT_NE(SystemDevice(other.Path(), true).Id(), id);
}

}  // namespace
}  // namespace vidovaro::platform
