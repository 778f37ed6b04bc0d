#include "play/steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/settings.h"
#include "framework/records/saver.h"

namespace vidovaro::test {
namespace {

constexpr double kBetweenTaps = 0.5;
constexpr const char* kSpin = "UISlotMachine/SpinButton";
constexpr const char* kPearlWallet = "UIHud/PearlButton";

/// What a player who takes every reward presses first.
constexpr const char* kWantedButtons[] = {
    "CloseVideoButton", "CollectButton", "CollectWithAdButton", "WatchAdsButton", "UIOverlay/OkButton",
    "UIAttack/StopButton", "SafeBoxButton1", "SafeBoxButton2", "SafeBoxButton3", "SafeBoxButton4",
    // The rating after an attack, which keeps the attack's result bar beneath it until it is answered.
    "TavrosiRatePopup/ExitButton"};

bool IsAtMachine(const GameState& state) {
    return state.CanTap(kSpin) && state.CanTap(kPearlWallet);
}

/// One press toward the slot machine: what the tutorial asks for, else a wanted button, else a way out, else
/// the top page's first button.
void MoveOn(Player& player, const GameState& state) {
    if (state.tutorialButton && state.CanTap(*state.tutorialButton)) return player.Tap(*state.tutorialButton);
    if (state.tutorialButton && state.buttons.empty()) {
        // Its text bar takes a tap anywhere, once it has been read.
        player.Do("down 1 1");
        player.Do("up");
        return;
    }
    for (const char* button : kWantedButtons) {
        if (state.CanTap(button)) return player.Tap(button);
    }
    if (state.pages.empty() || state.HasPage("UIAttack") || state.HasPage("UIRaid") || state.CanTap(kSpin))
        return;
    const auto wayOut =
        std::ranges::find_if(state.buttons, [](const auto& path) { return path.ends_with("ExitButton"); });
    if (wayOut != state.buttons.end()) return player.Tap(*wayOut);
    // The vibrate switch leads nowhere, and turning it would change the game for the rest of the test.
    const auto other = std::ranges::find_if(
        state.buttons, [](const auto& path) { return !path.ends_with("HapticsButton"); });
    if (other != state.buttons.end() && !state.HasPage("UIPPAdd")) player.Tap(*other);
}

bool WasWalletPointedOut(Player& player) {
    return player.GetInt("ZUP_QX_TUT_PP_SHOWN") == 1;
}

}  // namespace

double Balance(Player& player, const std::string& wallet) {
    const auto stored = player.Get("ZUP_VORNEL_CARATS_NUMBER" + wallet);
    return stored ? std::get<double>(*stored) : 0;
}

std::int64_t Chips(Player& player) {
    return player.GetInt("CHIPS_NUMBER");
}

std::int64_t Coins(Player& player) {
    if (!player.Get("zup_savedataUSER_me")) return 0;
    const auto record =
        ZupSaver::TryDecrypt(player.GetText("zup_savedataUSER_me"), Settings::Bundled().Text("savePassword"));
    return record ? nlohmann::json::parse(*record).value("Coins", 0) : 0;
}

std::string SkipPriceText() {
    return Format("{0:n0} coins", Tuning("prizes").at("SKIP_PRICE").get<int>());
}

void PressAndWait(Player& player, const std::string& button) {
    player.Press(button);
    player.Wait(1);
}

void ExpectText(Player& player, const std::string& words, double seconds) {
    player.WaitUntil([&](const GameState& state) { return state.Shows(words); }, seconds, words);
}

void OpenPrizes(Player& player, const std::string& topBarButton) {
    ReturnToMachine(player);
    player.Press("UIHud/" + topBarButton);
    player.WaitForPage("TavrosiRedeemCashPage");
    player.Wait(1);
}

void WatchVideo(Player& player, const std::string& button) {
    player.Press(button);
    player.Press("CloseVideoButton");
    player.Wait(0.4);
}

void Crash(Player& player) {
    player.Kill();
    player.Restart();
}

void KillAfterTheVideoCloses(Player& player, int frames) {
    player.Press("CloseVideoButton");
    player.Do(Format("kill frame {0}", frames));
    // At playtest's 60 frames a second, with a second to spare.
    EXPECT_THROW(player.Wait(1 + frames / 60.0), GameKilled);
    player.Restart();
}

void ReturnToMachine(Player& player) {
    // Long enough for reels that are turning to stop and open their page.
    constexpr int kQuietLooks = 12;
    constexpr int kMostLooks = 400;
    for (int look = 0, quiet = 0; quiet < kQuietLooks; ++look) {
        const GameState state = player.State();
        if (look == kMostLooks)
            throw std::runtime_error("no way to the machine" + testing::PrintToString(state));
        quiet = IsAtMachine(state) ? quiet + 1 : 0;
        if (quiet == 0) MoveOn(player, state);
        player.Wait(kBetweenTaps);
    }
}

double SpinUntil(Player& player, const std::function<bool()>& done, double maxSeconds) {
    bool hasSeenWallet = WasWalletPointedOut(player);
    double played = 0;
    for (; !done(); played += kBetweenTaps) {
        const GameState state = player.State();
        if (played >= maxSeconds) throw std::runtime_error("spun in vain" + testing::PrintToString(state));
        hasSeenWallet |= state.HasPage("TavrosiRedeemCashPage");
        if (IsAtMachine(state)) {
            // The tutorial's hand lets nothing else be pressed.
            player.Tap(!hasSeenWallet && WasWalletPointedOut(player) ? kPearlWallet : kSpin);
        } else {
            MoveOn(player, state);
        }
        player.Wait(kBetweenTaps);
    }
    ReturnToMachine(player);
    return played;
}

}  // namespace vidovaro::test
