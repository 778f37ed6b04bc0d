#pragma once

#include "play/player.h"

/// Steps that many scenarios take.
namespace vidovaro::test {

/// The balance that the counters show. `wallet` is "Pearl" or "Amber", with "LOTT" or "PUZZLE" before it for
/// those wallets.
double Balance(Player& player, const std::string& wallet);
std::int64_t Chips(Player& player);
/// Needs the bundled save password.
std::int64_t Coins(Player& player);

/// The coins that skip an order's videos or pay a mall order's freight, from the tuning, as the game writes
/// an amount of coins.
std::string SkipPriceText();

/// Presses a button once it can be reached, and lets a second pass.
void PressAndWait(Player& player, const std::string& button);
/// Waits until some text contains `words`.
void ExpectText(Player& player, const std::string& words, double seconds = 5);
/// Opens the prizes page with a button of the top bar.
void OpenPrizes(Player& player, const std::string& topBarButton);

/// Presses a watch button, sits through the video and lets the page hear of it.
void WatchVideo(Player& player, const std::string& button);
/// Kills the game and launches it again.
void Crash(Player& player);
/// Closes the video that plays, kills the game in the `frames`th frame after, and launches it again.
void KillAfterTheVideoCloses(Player& player, int frames);

/// Collects, plays or closes whatever is open or opens, until the slot machine and the top bar are free.
void ReturnToMachine(Player& player);
/// Spins, collects every popup and watches videos for chips until `done`; then returns to the machine.
/// Answers the seconds of play that it took to get `done`.
double SpinUntil(Player& player, const std::function<bool()>& done, double maxSeconds = 1800);

}  // namespace vidovaro::test
