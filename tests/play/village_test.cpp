/*
 * Plays the village side of the game: spinning for coins, building, repairing, attacking, raiding
 * and taking revenge. Start may plant an encrypted player record before the first frame, and the
 * tests later decrypt the stored record to see what was really saved, not just what the screen
 * shows. The helpers build on one another: DropBomb and OpenThreeSafes end in AcceptOutcome,
 * SeeResult plays whichever of the two a spin leads to, and AutoSpin and SpinUntil call SeeResult.
 * Several tests kill the game right after a press to check that price, loot and progress stay
 * consistent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "framework/records/saver.h"
#include "play/player.h"

namespace vidovaro::test {

namespace {

constexpr const char* kRecordKey = "zup_savedataUSER_me";
// Must equal the savePassword in m_player's settings. Otherwise the game could not read the
// planted record, and Record would answer with an empty one.
constexpr const char* kPassword = "village";
constexpr int kRevengePrice = 200'000;

/// The game with the reward rules out of reach, so that no cash popup comes between.
class Village : public testing::Test {
protected:
    void Start(const nlohmann::json& record = {}) {
        // Without an argument `record` is null, nothing is written, and the game begins with a new
        // player.
        if (!record.is_null()) m_player.Set(kRecordKey, *ZupSaver::Encrypt(record.dump(), kPassword));
        WaitForMachine();
    }

    nlohmann::json Record() {
        const auto json = ZupSaver::TryDecrypt(m_player.GetText(kRecordKey), kPassword);
        // A record that cannot be decrypted becomes an empty object, so Stored then answers 0 just
        // as it does for a missing field.
        return json ? nlohmann::json::parse(*json) : nlohmann::json::object();
    }

    int Stored(const char* field) { return Record().value(field, 0); }

    /// The progress of the daily quest of that type.
    int QuestProgress(int type) {
        // The quests live in a record of their own. No record, or no quest of the type, counts as
        // no progress.
        const auto json = ZupSaver::TryDecrypt(m_player.GetText("zup_savedataZUP_MISSIONS"), kPassword);
        if (!json) return 0;
        const nlohmann::json record = nlohmann::json::parse(*json);
        for (const auto& quest : record.at("m_missions")) {
            if (quest.value("m_type", -1) == type) return quest.value("m_count", 0);
        }
        return 0;
    }
    int Coins() { return Stored("Coins"); }

    GameState WaitForButton(const std::string& path, double seconds = 30) {
        // The answer is the very state in which the button could be tapped, so callers can examine
        // that screen.
        return m_player.WaitUntil([&](const GameState& state) { return state.CanTap(path); }, seconds, path);
    }

    void WaitForMachine() {
        // Both buttons must be free, since either one alone can be reachable while something still
        // covers the other. The extra second lets movements end.
        WaitForButton("ChangeNameButton");
        WaitForButton("UISlotMachine/SpinButton");
        m_player.Wait(1);
    }

    /// Presses a button of a page that may still be sliding in.
    void Press(const std::string& path) {
        WaitForButton(path);
        // A button can count as reachable while its page still moves; the pause keeps the press
        // from landing beside it.
        m_player.Wait(0.7);
        m_player.Press(path);
    }

    /// Both return the screen with the outcome on it.
    GameState DropBomb() {
        Press("UIAttack/StopButton");
        // Time for the bomb to fall and the loot to be settled.
        m_player.Wait(4.5);
        return AcceptOutcome();
    }

    GameState OpenThreeSafes() {
        // A raid ends after three of the four safes; the third one stays shut.
        for (const char* safe : {"SafeBoxButton1", "SafeBoxButton2", "SafeBoxButton4"}) {
            Press(safe);
            m_player.Wait(1.5);
        }
        return AcceptOutcome();
    }

    GameState AcceptOutcome() {
        // The screen is kept before OK is pressed, because the press takes the outcome away.
        const GameState outcome = WaitForButton("UIOverlay/OkButton");
        Press("UIOverlay/OkButton");
        WaitForMachine();
        return outcome;
    }

    void OrderRevenge() {
        // Goes through the list of past attacks, so there must be one on record. The price is
        // taken as the attack page opens.
        Press("AttackRecordingButton");
        Press("AttackBackButton");
        m_player.WaitForPage("UIAttack");
    }

    /// Lets the reels and the banner finish, and plays any attack or raid that they lead to.
    void SeeResult() {
        m_player.Wait(7);
        const GameState state = m_player.State();
        // Read after the reels have paid, so that a later difference comes from the attack or raid
        // and not from the spin.
        const int before = Coins();
        if (state.HasPage("UIAttack")) {
            const GameState outcome = DropBomb();
            // Adds 1 only if the game claims a hit and the coins changed as well; a claim without
            // loot does not count.
            m_attacks += outcome.Shows("You bombed") && Coins() != before;
        } else if (state.HasPage("UIRaid")) {
            const GameState outcome = OpenThreeSafes();
            m_raids += outcome.Shows("You raided") && Coins() != before;
        }
    }

    /// Holds the button once, and stops the machine when it has taken that many chips.
    void AutoSpin(int spins) {
        // The chip count may not be stored yet for a new player, who has 50.
        auto chips = m_player.GetInt("CHIPS_NUMBER", 50);
        m_player.Do("down UISlotMachine/SpinButton");
        m_player.Wait(1);
        m_player.Do("up");
        const auto hasSpun = [&](const GameState& state) {
            // Each look compares with the look before, not with the start. If a win lifts 49 chips
            // to 59, the next spin is still noticed as a drop from 59 to 58.
            const auto before = std::exchange(chips, m_player.GetInt("CHIPS_NUMBER"));
            return chips < before || state.HasPage("UIAttack") || state.HasPage("UIRaid");
        };
        for (int spin = 0; spin < spins; ++spin) {
            // If the spin button cannot be tapped, an attack or raid covers the machine and has to
            // be played before the next spin can come.
            if (!m_player.WaitUntil(hasSpun, 15, "the next spin").CanTap("SpinButton")) SeeResult();
        }
        // This press ends auto-spin. The spin under way still finishes, so its result is played
        // too.
        m_player.Press("UISlotMachine/SpinButton");
        SeeResult();
    }

    template <class Condition>
    void SpinUntil(const Condition& done) {
        while (!done()) {
            // ASSERT leaves this method only, so running out of chips marks the test as failed and
            // ends the loop instead of spinning for ever.
            ASSERT_GT(m_player.GetInt("CHIPS_NUMBER", 1), 0);
            m_player.Press("UISlotMachine/SpinButton");
            SeeResult();
        }
    }

    /// Buys what the upgrade page offers, and returns the price.
    int Buy(const std::string& button) {
        Press("UISlotMachine/UpgradeButton");
        WaitForButton("UIUpgrade/" + button);
        const int before = Coins();
        Press("UIUpgrade/" + button);
        // Read right after the press, so the price has to be stored at once and not when the
        // animation ends.
        const int price = before - Coins();
        Press("UIUpgrade/CancelUpgradeButton");
        return price;
    }

    // The fixed seed makes the luck of the spins repeatable.
    Player m_player{
        {.seed = 4, .settings = R"({"rewardRulesHost":"http://127.0.0.1:1","savePassword":"village"})"}};
    int m_attacks = 0;
    int m_raids = 0;
};

TEST_F(Village, ANewPlayersWholeRoundIsStillThereAfterQuitting) {
    Start();
    AutoSpin(3);
    // More than enough for what follows: 40,000 for the repair, 100,000 for the upgrade and
    // 200,000 for the revenge.
    SpinUntil([&] { return m_attacks > 0 && m_raids > 0 && Coins() > 900'000; });
    // Waits up to 800 seconds for a timed attack to break something. It gives the repair its
    // reason and the revenge its target.
    for (int waits = 0; Stored("Brokens") == 0 && waits < 200; ++waits) m_player.Wait(4);
    EXPECT_EQ(Buy("FixButton"), 40'000);
    EXPECT_EQ(Stored("Brokens"), 0);
    EXPECT_EQ(Buy("UpgradeButton"), 100'000);
    EXPECT_EQ(m_player.GetInt("TOTAL_STARS"), 1);

    OrderRevenge();
    EXPECT_TRUE(DropBomb().Shows("You bombed"));

    Press("ChangeNameButton");
    m_player.Wait(0.5);
    // A name with markup and a format placeholder must be stored and shown as typed, neither
    // rendered nor filled in.
    m_player.Type("<b>{0}");
    Press("InputOkButton");
    m_player.Wait(3);
    const nlohmann::json record = Record();
    const auto chips = m_player.GetInt("CHIPS_NUMBER");

    m_player.Restart();
    WaitForMachine();
    // The whole record is compared, so a field that changes or gets lost over the restart fails
    // here even if nothing below names it.
    EXPECT_EQ(Record(), record);
    EXPECT_EQ(m_player.GetInt("CHIPS_NUMBER"), chips);
    EXPECT_EQ(Stored("StepIndex"), 1);
    const GameState state = m_player.State();
    EXPECT_TRUE(state.Shows("<b>{0}_[Me]'s") && state.Shows(Format("{0:n0}", Coins()))) << state;
    EXPECT_TRUE(state.CanTap("AttackRecordingButton"));
}

TEST_F(Village, IsBuiltToItsEndInAHundredSteps) {
    // Exactly the price of all 4 × 25 steps, so the balance of 0 at the end checks the sum of the
    // prices.
    Start({{"Coins", 115'500'000}});
    Press("UISlotMachine/UpgradeButton");
    for (int building = 0; building < 4; ++building) {
        for (int step = 0; step < 25; ++step) Press("UIUpgrade/UpgradeButton");
        Press("NextBuildingButton");
        // The fourth building is left in the same way, which takes the index to 4, the mark of a
        // finished village.
        EXPECT_EQ(Stored("Index"), building + 1);
    }
    const GameState state = WaitForButton("UIUpgrade/CancelUpgradeButton");
    EXPECT_TRUE(state.Shows("Your village is complete!"));
    EXPECT_FALSE(state.CanTap("UIUpgrade/UpgradeButton"));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(m_player.GetInt("TOTAL_STARS"), 100);
}

TEST_F(Village, OnceFinishedCanStillBeRepairedForTheUpgradeQuest) {
    // A repair costs 920,000 at this stage, against 40,000 in the first building, and the player
    // has just that much.
    Start({{"Coins", 920'000}, {"Index", 4}, {"Brokens", 1}});
    Press("UISlotMachine/UpgradeButton");
    Press("UIUpgrade/FixButton");
    m_player.WaitUntil([](const GameState& state) { return state.Shows("Your village is complete!"); }, 5);
    EXPECT_EQ(Stored("Brokens"), 0);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Village, ImpatientTapsBuyOnceAndAKillKeepsStepPriceAndStarTogether) {
    Start({{"Coins", 1'000'000}, {"Brokens", 2}});
    Press("UISlotMachine/UpgradeButton");
    Press("UIUpgrade/FixButton");
    // Tap does not wait, so it comes directly after the press, as from an impatient finger.
    m_player.Tap("UIUpgrade/FixButton");
    Press("UIUpgrade/UpgradeButton");
    m_player.Tap("UIUpgrade/UpgradeButton");
    m_player.Kill();

    m_player.Restart();
    WaitForMachine();
    // 1,000,000 less one repair at 40,000 and one step at 100,000. A second purchase of either
    // would leave less.
    EXPECT_EQ(Coins(), 860'000);
    EXPECT_EQ(Stored("StepIndex"), 1);
    EXPECT_EQ(m_player.GetInt("TOTAL_STARS"), 1);
}

TEST_F(Village, TheFirstTimedAttackIsABombWhichAShieldStops) {
    Start({{"Coins", 6'000}, {"Shields", 1}});
    // The first attack comes by the clock, so this waits 50 seconds and then up to 40 more for the
    // message.
    m_player.Wait(50);
    m_player.WaitUntil([](const GameState& state) { return state.Shows("Your shield stopped a bomb"); }, 40);
    EXPECT_EQ(Coins(), 6'000);
    EXPECT_EQ(Stored("Shields"), 0);
    EXPECT_EQ(Stored("Brokens"), 0);
    // An attack that the shield stopped is still recorded.
    EXPECT_EQ(Record()["m_attackedList"].size(), 1u);
}

TEST_F(Village, ARevengeThatIsNeverCarriedOutCostsNothing) {
    Start({{"Coins", kRevengePrice}, {"m_attackedList", {34}}});
    OrderRevenge();
    // The price is already gone while the attack page is open; cancelling gives it back.
    EXPECT_EQ(Coins(), 0);
    Press("UIAttack/CancelUpgradeButton");
    WaitForMachine();
    EXPECT_EQ(Coins(), kRevengePrice);
    EXPECT_FALSE(m_player.State().Shows("Louis"));

    OrderRevenge();
    // Ends the game between paying and attacking. The next launch must return the price, as
    // cancelling does.
    m_player.Kill();
    m_player.Restart();
    WaitForMachine();
    EXPECT_EQ(Coins(), kRevengePrice);
}

TEST_F(Village, RevengeIsRefusedWithoutTheCoins) {
    Start({{"Coins", kRevengePrice - 1}, {"m_attackedList", {34}}});
    Press("AttackRecordingButton");
    Press("AttackBackButton");
    // Time in which an attack page would have opened; the list must still be on top, and one coin
    // too few must cost nothing.
    m_player.Wait(3);
    EXPECT_EQ(m_player.State().pages.front(), "UIAttackRecording");
    EXPECT_EQ(Coins(), kRevengePrice - 1);
}

TEST_F(Village, TheOutcomeOfAnAttackIsWhatTheOpponentReallyLost) {
    Start({{"Coins", 9'000'000}, {"m_attackedList", {34}}});
    // Repeats the revenge while the loot is a full multiple of 125,000. The first other amount, or
    // none, means that the opponent had less left than the bomb takes, and that round is checked
    // before the loop ends.
    for (int loot = 125'000; loot % 125'000 == 0 && loot > 0;) {
        OrderRevenge();
        // Read after the order, so the price of the revenge does not reduce the measured loot.
        const int before = Coins();
        Press("UIAttack/StopButton");
        m_player.Wait(4.5);
        loot = Coins() - before;
        EXPECT_TRUE(AcceptOutcome().Shows(Format("LOUIS and took {0:n0} coins", loot))) << loot;
    }
}

TEST_F(Village, LootInFlightIsPaidOnceAfterAKill) {
    Start();
    m_player.Open("UIAttack");
    Press("UIAttack/StopButton");
    m_player.Kill();
    m_player.Restart();
    WaitForMachine();
    const int bombed = Coins();
    // The bomb takes 125,000 or 250,000. Twice the larger sum would mean that it was paid both
    // before and after the kill.
    EXPECT_TRUE(bombed == 125'000 || bombed == 250'000) << bombed;

    m_player.Open("UIRaid");
    for (const char* safe : {"SafeBoxButton1", "SafeBoxButton2"}) {
        Press(safe);
        m_player.Wait(0.6);
        // Stops at the first safe that holds something, while its loot is still on the way. An
        // empty safe gives nothing to lose, so the next one is tried.
        if (!m_player.State().Shows("EMPTY!")) break;
        m_player.Wait(1);
    }
    const GameState opening = m_player.State();
    ASSERT_EQ(Coins(), bombed);
    // The first launch pays the loot; the second must add nothing. Both times the gain has to
    // equal the one amount that was on screen.
    for (int launch = 0; launch < 2; ++launch) {
        m_player.Kill();
        m_player.Restart();
        WaitForMachine();
        EXPECT_EQ(std::ranges::count(opening.texts, Format("{0:n0}", Coins() - bombed)), 1) << opening;
        EXPECT_GT(Coins(), bombed);
    }
}

TEST_F(Village, AnAttackOrARaidCountsForItsQuestEvenIfTheGameEndsAsItIsCarriedOut) {
    constexpr int kRaidQuest = 3;
    constexpr int kAttackQuest = 4;
    const struct {
        const char* page;
        std::vector<const char*> presses;
        int quest;
    } visits[] = {{"UIAttack", {"UIAttack/StopButton"}, kAttackQuest},
                  {"UIRaid", {"SafeBoxButton1", "SafeBoxButton2", "SafeBoxButton4"}, kRaidQuest}};
    Start();
    for (const auto& [page, presses, quest] : visits) {
        m_player.Open(page);
        for (const char* press : presses) {
            // Safes after the first one need the time that the one before takes to open.
            if (press != presses.front()) m_player.Wait(1.5);
            Press(press);
        }
        // No wait after the last press: the progress must be stored as the act is carried out, not
        // when its outcome is accepted.
        m_player.Kill();
        m_player.Restart();
        WaitForMachine();
        EXPECT_EQ(QuestProgress(quest), 1) << page;
    }
}

TEST_F(Village, CancellingARaidBringsThePlayersVillageBack) {
    Start();
    m_player.Open("UIRaid");
    m_player.Wait(3);
    // The opponent's name shows that the raid has replaced the player's own village, which makes
    // its absence after the cancel meaningful.
    EXPECT_TRUE(m_player.State().Shows("Computer rival"));
    Press("UIRaid/CancelUpgradeButton");
    WaitForMachine();
    EXPECT_FALSE(m_player.State().Shows("Computer rival"));
}

TEST_F(Village, TheFreeUpgradePageRaisesALevelWithoutCoins) {
    // One step short of a level: the fifth step raises the level to 1 and sets the step back to 0.
    // No coins are planted, so the step has to be free.
    Start({{"StepIndex", 4}});
    m_player.Open("UIAttack_");
    Press("UIAttack_/UpgradeButton");
    m_player.Wait(1.5);
    EXPECT_EQ(Stored("Level"), 1);
    EXPECT_EQ(Stored("StepIndex"), 0);
}

}  // namespace

}  // namespace vidovaro::test
