/*
 * Gives each reward event's name a constant, so that callers and the reward rules agree on the
 * exact text. The string is what gets passed to a query; the identifier matters only to the code.
 * Changing a string therefore asks for a different event.
 */
#pragma once

/// Names of reward events. An event can pop only if the reward rules have a rule of the same name.
namespace vidovaro::TavrosiPPCardHandler {

// These are plain pointers, so == between two of them compares addresses; compare them as
// std::string_view to compare text.
inline constexpr const char* FreePP = "FreePP";
inline constexpr const char* FreeAM = "FreeAM";
// Not every name ends in a currency's tag, so the currency has to be passed along with the event.
inline constexpr const char* PassLevel = "PassLevel";
inline constexpr const char* Merge = "Merge";
inline constexpr const char* BigNumber = "BigNumber";
inline constexpr const char* PPBlock = "PPBlock";
inline constexpr const char* LevelPP = "LevelPP";
inline constexpr const char* LevelAM = "LevelAM";
inline constexpr const char* SignAM = "SignAM";
inline constexpr const char* FlyPP1 = "FlyPP1";
inline constexpr const char* FlyPP2 = "FlyPP2";
// The identifier has "Am" but the text has "AM", and the text is what must match a rule.
inline constexpr const char* FlyAm1 = "FlyAM1";
inline constexpr const char* FlyAm2 = "FlyAM2";
inline constexpr const char* WheelPP = "WheelPP";
inline constexpr const char* WheelAM = "WheelAM";
inline constexpr const char* TaskPP = "TaskPP";
inline constexpr const char* SpinPP = "SpinPP";
inline constexpr const char* SpinAM = "SpinAM";
inline constexpr const char* UpgradePP = "UpgradePP";
inline constexpr const char* BoxPP = "BoxPP";
inline constexpr const char* BoxAM = "BoxAM";
inline constexpr const char* AttackPP = "AttackPP";
inline constexpr const char* AttackAM = "AttackAM";
// An event of its own beside FlyPP1 and FlyPP2, as names are matched whole.
inline constexpr const char* FlyPP = "FlyPP";
inline constexpr const char* SignPP = "SignPP";
inline constexpr const char* ComboAM = "ComboAM";
inline constexpr const char* OnlineAM = "OnlineAM";
inline constexpr const char* DoubleAM = "DoubleAM";
inline constexpr const char* CramPP = "CramPP";
inline constexpr const char* PassAM = "PassAM";
inline constexpr const char* ClickPP = "ClickPP";
inline constexpr const char* ClickAM = "ClickAM";
inline constexpr const char* SwipePP = "SwipePP";
inline constexpr const char* SwipeAM = "SwipeAM";
inline constexpr const char* FixTaskPP = "FixTaskPP";
inline constexpr const char* BonusPP = "BonusPP";
inline constexpr const char* GameOver = "GameOver";

}  // namespace vidovaro::TavrosiPPCardHandler
