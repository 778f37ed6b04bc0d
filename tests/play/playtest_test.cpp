/*
 * Tests the playtest program and the Player that drives it, on which the other play tests rest. It
 * covers how paths match, how bad commands are refused, what may be tapped, and that a seed
 * repeats a game exactly. Later tests end the process, spoil its files or give it bad settings,
 * and check what is kept and reported. Error reports that a test expects have to be fetched with
 * TakeErrors, or the Player's destructor turns them into failures.
 */
#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/graphics/bitmap.h"
#include "play/player.h"
#include "playtest/path.h"
#include "support/sanitizers.h"

namespace vidovaro::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Value = platform::Store::Value;

TEST(Playtest, PathsMayLeaveOutNamesAndNumberSiblings) {
    // Names may be missing in front or between, but the order counts and the last name must be the
    // last of the full path. Names match whole, a missing number means 1, and an empty path
    // matches nothing.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Page/Ok", "Page/Panel/Row[2]/Ok", true},   {"Row/Ok", "Page/Panel/Row[2]/Ok", true},
        {"Row[2]/Ok", "Page/Panel/Row[2]/Ok", true}, {"Row[1]/Ok", "Page/Panel/Row[2]/Ok", false},
        {"Row[1]/Ok", "Page/Panel/Row/Ok", true},    {"Row[2]/Ok", "Page/Panel/Row/Ok", false},
        {"Page/Panel", "Page/Panel/Ok", false},      {"Panel/Page/Ok", "Page/Panel/Ok", false},
        {"Page/Ok", "Page/OkButton", false},         {"", "Page/Ok", false}};
    for (const auto& [wanted, full, matches] : cases) {
        EXPECT_EQ(playtest::PathMatches(wanted, full), matches) << wanted << " in " << full;
    }
}

TEST(Playtest, RefusesBadCommandsAndCarriesOn) {
    Player player;
    for (const char* command : {"", "dance", "wait", "wait soon", "wait -1", "wait nan", "skip 1e300", "tap",
                                "tap Nothing/Here", "down 1", "open NoSuchPage", "get", "set KEY",
                                "set KEY [1]", "size 0x0", "size 9999x9999", "\xff\xfe"}) {
        // Send is used because Do would throw at the first refusal. The same process answers every
        // command, so one that ended it would fail the test here.
        EXPECT_THAT(player.Send(command), testing::StartsWith(R"({"ok":false,"error":")")) << command;
    }
    // This also shows that the refused "set" commands have stored nothing.
    EXPECT_EQ(player.Do("keys"), R"({"ok":true,"keys":["INSTALL_ID"]})")
        << "no frame has run, and only the launch has stored something";
}

TEST(Playtest, ListsAndTapsOnlyWhatTheRaycasterReaches) {
    const std::string exit = "TavrosiRatePopup/ExitButton";
    Player player;
    player.Wait(5);
    EXPECT_THAT(player.Do("open"),
                testing::AllOf(HasSubstr(R"("UISlotMachine")"), HasSubstr(R"("TavrosiRatePopup")")))
        << "a bare open lists enabled pages and the others alike";
    player.Open("TavrosiRatePopup");
    player.Wait(1);
    EXPECT_TRUE(player.State().CanTap(exit));
    for (const std::string& button : player.State().buttons) {
        // Only buttons with a number at the end are tapped. The reply has to name the same path,
        // so a number leads back to the sibling that was listed under it.
        if (button.ends_with(']')) {
            EXPECT_THAT(player.Do("tap " + button), HasSubstr('"' + button + '"'));
        }
    }

    player.Open("UIZupMessageBox");
    player.Wait(1);
    EXPECT_FALSE(player.State().CanTap(exit));
    // Tap does not wait for the button to come within reach, as Press would. The covered popup has
    // to stay open, so the tap must not go through the message box.
    player.Tap(exit);
    EXPECT_TRUE(player.State().HasPage("TavrosiRatePopup"));
}

TEST(Playtest, SaysWhileTheTutorialHoldsTheScreenAndWhichTapsItRefuses) {
    // The first pearls collected point the hand at the pearl wallet, and nothing else may be pressed.
    Player player;
    player.WaitUntil([](const GameState& state) { return state.Shows("0.00ct"); }, 30, "the wallets");
    EXPECT_THAT(player.Do("state"), HasSubstr(R"("tutorial":null)"));
    player.Press("SpinButton");
    player.WaitForPage("UIPPAdd");
    player.Press("UIPPAdd/CollectButton");
    player.WaitForPageToClose("UIPPAdd");
    player.Wait(2);

    EXPECT_THAT(player.Do("state"), HasSubstr(R"("pointsAt":"UIHud/Prizes/PearlButton")"));
    EXPECT_FALSE(player.State().CanTap("SpinButton"));
    EXPECT_TRUE(player.State().CanTap("UIHud/PearlButton"));
    // Do throws when a command fails, so a tap that the tutorial holds back still counts as
    // carried out, and only the reply tells of it.
    EXPECT_THAT(player.Do("tap UISlotMachine/SpinButton"), HasSubstr(R"("refused":"the tutorial")"));
    EXPECT_THAT(player.Do("tap UIHud/AmberButton"), HasSubstr(R"("refused":"the tutorial")"));
    EXPECT_THAT(player.Do("tap UIHud/PearlButton"), testing::Not(HasSubstr("refused")));
}

TEST(Playtest, TheSameSeedAndCommandsGiveTheSameGame) {
    const auto play = [] {
        Player player;
        player.Wait(5);
        std::vector<GameState> states;
        for (std::size_t turn = 0; turn < 30; ++turn) {
            const auto& buttons = states.emplace_back(player.State()).buttons;
            // The choice depends on nothing but the turn and the number of buttons. With 7 of
            // them, turns 0, 1 and 2 tap buttons 0, 5 and 3.
            if (!buttons.empty()) player.Tap(buttons[turn * 5 % buttons.size()]);
            player.Wait(1);
        }
        return states;
    };
    const auto first = play();
    EXPECT_EQ(play(), first);
    // Two games in which nothing happens would be equal as well, so at least one state has to
    // differ from the first.
    EXPECT_THAT(first, testing::Contains(testing::Ne(first.front())));
}

TEST(Playtest, NoFramesRunInTheBackground) {
    Player player;
    player.Wait(0.5);
    player.Do("pause");
    // 20 seconds would be ample for loading if frames ran.
    player.Wait(20);
    EXPECT_FALSE(player.State().HasPage("UISlotMachine")) << "still loading";

    player.Do("resume");
    player.WaitForPage("UISlotMachine");
}

TEST(Playtest, StoredValuesKeepTheirTypesAcrossAKill) {
    Player player;
    // 2.0 is the telling case: it must not come back as the integer 2, and the comparison looks at
    // the held type as well as the value.
    const std::map<std::string, Value> values{{"WHOLE", -7}, {"FLOAT", 2.0}, {"TEXT", "two \"words\""}};
    for (const auto& [key, value] : values) player.Set(key, value);
    // Killed right after the last Set without a frame in between, so a value has to be kept by the
    // time its command is answered.
    player.Kill();
    player.Restart();

    for (const auto& [key, value] : values) EXPECT_EQ(player.Get(key), value) << key;
    EXPECT_EQ(player.Get("ABSENT"), std::nullopt);
}

TEST(Playtest, ADamagedSaveIsReportedAndTheGameStarts) {
    Player player;
    // The game has to be down before its save is overwritten, and Restart then launches on the
    // damaged file.
    player.Quit();
    ASSERT_TRUE(platform::WriteFileAtomically(player.DataFolder() + "/save.db", std::string(9000, '?')));
    player.Restart();
    player.Wait(5);

    // Exactly one report is expected, and taking it keeps the destructor from failing the test.
    EXPECT_THAT(player.TakeErrors(), ElementsAre(HasSubstr("save.db.damaged-1")));
    EXPECT_FALSE(player.State().texts.empty());
}

TEST(Playtest, UnreadableSettingsStopTheLaunchAndAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{broken", "not valid JSON"},
        {R"({"savePassword": 5})", "savePassword"},
        {"{\n}\n}",
         "is not valid JSON: parse error at line 3, column 1: syntax error while parsing value - "
         "unexpected '}'; expected end of input"},
        {"", "is not valid JSON: the file is empty"},
    };
    for (const auto& [settings, said] : cases) {
        SCOPED_TRACE(settings);
        Player player({.settings = settings});
        // The constructor does not wait for an answer, so the failed launch comes to light with
        // the first command. Send then drops the process, and the destructor no longer expects a
        // clean exit.
        EXPECT_THAT([&] { player.Wait(1); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("status 1")));
        EXPECT_THAT(player.TakeErrors(), ElementsAre(AllOf(HasSubstr("settings.json"), HasSubstr(said))));
    }
}

TEST(Playtest, AShotHasTheSizeOfTheWindow) {
#ifdef VIDOVARO_ADDRESS_SANITIZER
    GTEST_SKIP() << "the OpenGL driver leaks";
#endif
    const TempFolder folder;
    Player player({.size = "270x480"});
    player.Wait(5);
    // The command is given directly, since Shot does nothing unless its environment variable is
    // set.
    player.Do("shot " + folder / "small.png");
    player.Do("size 600x800");
    player.Do("shot " + folder / "large.png");

    const auto picture = platform::DecodeImage(platform::ReadFile(folder / "large.png").value()).value();
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(600, 800));
    // The point lies outside the first window of 270x480, so it shows that the picture is filled
    // after the change of size and not merely enlarged with black.
    EXPECT_NE(picture.At(595, 795), (platform::Rgba{0, 0, 0, 255})) << "the far corner is drawn too";
}

}  // namespace
}  // namespace vidovaro::test
