#include "prizes/lottery/ticket.h"

#include <numeric>

#include "prizes/lottery/lottery_table.h"
#include "prizes/lottery/weighted_draw.h"

namespace vidovaro {
namespace {

using Fields = std::vector<Ticket::Field>;
/// The fields that may win. One that is listed twice counts twice.
using Winnable = std::vector<const Ticket::Field*>;

constexpr std::size_t kFewestWinnable = 4;

/// Gives each field a number of its own, and returns the numbers that are left.
std::vector<int> DealNumbers(Fields& fields, RandomSource& random) {
    std::vector<int> numbers(Ticket::kHighestNumber);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (Ticket::Field& field : fields) {
        field.number = random.Pick(numbers);
        std::erase(numbers, field.number);
    }
    return numbers;
}

/// Gives each field a prize of its own, and returns the prizes that are left.
BonusList DealPrizes(Fields& fields, const LotteryTable& table, RandomSource& random) {
    BonusList available = table.GetList();
    const BonusList topPrizes = table.GetList(LotteryTable::kTopPrize);
    const Ticket::Field& special = random.Pick(fields);
    const auto take = [&available](const BonusProbability* prize) {
        return std::erase(available, prize) ? prize : nullptr;
    };
    for (Ticket::Field& field : fields) {
        while (!field.prize) {
            if (&field == &special) field.prize = take(random.Pick(topPrizes));
            if (!field.prize) field.prize = take(&table.GetRandomShownPrize(random));
        }
    }
    return available;
}

/// On a ticket with few fields, some get another prize and a further chance.
Winnable TopUp(Fields& fields, const BonusList& available, RandomSource& random) {
    Winnable winnable;
    for (const Ticket::Field& field : fields) winnable.push_back(&field);
    while (winnable.size() < kFewestWinnable) {
        Ticket::Field& field = random.Pick(fields);
        field.prize = GetRandomBonusProbability(available, random);
        winnable.push_back(&field);
    }
    return winnable;
}

int GetRandomWinNumber(const Winnable& winnable, RandomSource& random) {
    const auto weightOf = [](const Ticket::Field* field) { return field->prize->m_probability; };
    return (*PickByWeight(winnable, weightOf, random))->number;
}

}  // namespace

const Ticket::Field* Ticket::Winner() const {
    const auto found = std::ranges::find(fields, target, &Field::number);
    return found == fields.end() ? nullptr : &*found;
}

Ticket DrawTicket(const LotteryTable& table, RandomSource& random) {
    Ticket ticket;
    ticket.fields.resize(static_cast<std::size_t>(table.FieldCount()));
    const std::vector<int> losingNumbers = DealNumbers(ticket.fields, random);
    const BonusList available = DealPrizes(ticket.fields, table, random);
    const Winnable winnable = TopUp(ticket.fields, available, random);
    const bool wins = random.Value() <= Ticket::kWinChance;
    ticket.target = wins ? GetRandomWinNumber(winnable, random) : random.Pick(losingNumbers);
    return ticket;
}

}  // namespace vidovaro
