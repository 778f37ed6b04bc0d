#pragma once

#include <vector>

namespace vidovaro {

class LotteryTable;
class RandomSource;
struct BonusProbability;

/// What is printed under a ticket's covers. The fields' numbers differ, so at most one matches the target.
struct Ticket {
    static constexpr int kHighestNumber = 99;
    /// The share of tickets that win, which the page states.
    static constexpr float kWinChance = 0.12f;

    struct Field {
        int number = 0;
        const BonusProbability* prize = nullptr;
    };

    int target = 0;
    std::vector<Field> fields;

    /// The field that matches the target; null on a losing ticket.
    const Field* Winner() const;
};

/// One field shows a top prize. Whether the ticket wins is a single draw, whatever it shows.
Ticket DrawTicket(const LotteryTable& table, RandomSource& random);

}  // namespace vidovaro
