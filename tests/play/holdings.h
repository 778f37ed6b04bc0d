#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "play/player.h"

namespace vidovaro::test {

/// Amounts by name: "chips", "coins", "stars", "shields", "steps" (built), "Pearl" and "Amber" (in
/// hundredths), "upgrades" (counted by their quest) and "quests" (collected). A name that is missing stands
/// for 0.
using Holdings = std::map<std::string, std::int64_t>;

/// What the save holds, apart from what is pending or on order.
Holdings ReadHoldings(Player& player);
Holdings operator+(Holdings holdings, const Holdings& change);

/// Before the first frame.
void SetRecord(Player& player, const std::string& tag, const std::string& json);

}  // namespace vidovaro::test
