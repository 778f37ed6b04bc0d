/*
 * Tests how lottery tickets are drawn from a LotteryTable and which tables are refused. Most tests
 * draw many tickets from a random source with a fixed seed and compare counts or summed chances
 * with the stated odds, so a run can be repeated exactly. Tables come from the game's own tuning,
 * from a changed copy of it, or from a small JSON text whose odds can be worked out by hand.
 */
#include "prizes/lottery/ticket.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "prizes/lottery/lottery_table.h"

namespace vidovaro {
namespace {

using Json = nlohmann::ordered_json;

bool IsTopPrize(const Ticket::Field& field) {
    return field.prize->m_bonus >= LotteryTable::kTopPrize;
}

TEST(LotteryTicket, TwelvePercentWin) {
    constexpr int kTickets = 50'000;
    RandomSource random(1);
    int wins = 0;
    for (int i = 0; i < kTickets; ++i) wins += DrawTicket(LotteryTable::I(), random).Winner() != nullptr;
    // The deviation of the share is the root of 0.12 * 0.88 / 50,000, about 0.145 percent. Fewer
    // tickets would need a wider tolerance.
    EXPECT_NEAR(100.0 * wins / kTickets, 12, 0.45);  // three standard deviations
}

TEST(LotteryTicket, FieldsDifferInNumberAndPrizeAndOneShowsATopPrize) {
    RandomSource random(2);
    for (int i = 0; i < 2000; ++i) {
        const Ticket ticket = DrawTicket(LotteryTable::I(), random);
        std::set<int> numbers;
        std::set<const BonusProbability*> prizes;
        for (const Ticket::Field& field : ticket.fields) {
            numbers.insert(field.number);
            prizes.insert(field.prize);
        }
        // A set drops duplicates, so a full count means that no number and no prize appears twice
        // on the ticket.
        ASSERT_EQ(std::ssize(numbers), LotteryTable::I().FieldCount());
        ASSERT_EQ(std::ssize(prizes), LotteryTable::I().FieldCount());
        ASSERT_TRUE(std::ranges::any_of(ticket.fields, IsTopPrize));
        // The target joins the numbers after their count was checked, since it may equal one of
        // them. The set is sorted, so its first and last elements bound the fields and the target
        // together.
        numbers.insert(ticket.target);
        ASSERT_TRUE(*numbers.begin() >= 1 && *numbers.rbegin() <= 99);
    }
}

TEST(LotteryTicket, TheStatedOddsOfTheTopPrizeAreTrue) {
    // Too rare to count, so each ticket adds its chance.
    constexpr int kTickets = 10'000;
    RandomSource random(3);
    double topPrizes = 0;
    for (int i = 0; i < kTickets; ++i) {
        double top = 0;
        double total = 0;
        for (const Ticket::Field& field : DrawTicket(LotteryTable::I(), random).fields) {
            total += field.prize->m_probability;
            if (IsTopPrize(field)) top += field.prize->m_probability;
        }
        // Given a win, a field is taken in proportion to its weight, so this is the ticket's
        // chance of a top prize. If 10,000 tickets added up to 2, the odds would be one in 5,000.
        topPrizes += Ticket::kWinChance * top / total;
    }
    EXPECT_NEAR(kTickets / topPrizes, LotteryTable::I().TicketsPerTopPrize(), kTickets / topPrizes * 0.05);
}

TEST(LotteryTicket, AWinGoesToEachFieldByItsWeight) {
    // Four fields with one top prize leave room for three of the four prizes of weight 1. The top
    // prize then takes 7 / (7 + 3) = 0.7 of the wins.
    const LotteryTable table(Json::parse(R"({"fields": 4, "ticketsPerTopPrize": 1, "groups": [
        {"index": 1, "showWeight": 1, "prizes": [
            {"carats": 1, "winWeight": 1}, {"carats": 2, "winWeight": 1}, {"carats": 3, "winWeight": 1},
            {"carats": 4, "winWeight": 1}, {"carats": 10000, "winWeight": 7}]}]})"));
    RandomSource random(4);
    double wins = 0;
    double topWins = 0;
    // Counting wins instead of tickets fixes the sample size: at 2000 wins the deviation is about
    // 0.01, a third of the tolerance.
    while (wins < 2000) {
        const Ticket ticket = DrawTicket(table, random);
        wins += ticket.Winner() != nullptr;
        topWins += ticket.Winner() && IsTopPrize(*ticket.Winner());
    }
    EXPECT_NEAR(topWins / wins, 0.7, 0.03);
}

TEST(LotteryTicket, TheTopUpOfAShortTicketMayRepeatAPrize) {
    Json json = Tuning("lottery");
    // Tickets with the tuned number of fields show no prize twice, as tested above. With two
    // fields a repeat is allowed, and the test asks that it occurs, not how often.
    json["fields"] = 2;
    const LotteryTable table(json);
    RandomSource random(5);
    int repeats = 0;
    for (int i = 0; i < 500; ++i) {
        const Ticket ticket = DrawTicket(table, random);
        repeats += ticket.fields[0].prize == ticket.fields[1].prize;
    }
    EXPECT_GT(repeats, 0);
}

TEST(LotteryTable, IsRefusedWithTheReason) {
    const std::tuple<const char*, int, const char*> faults[] = {
        {"/groups/3/prizes/0/carats", 9999, "top prize"},
        {"/groups/0/prizes/1/winWeight", 0, "win weight"},
        {"/groups/1/showWeight", 0, "show weight"},
        {"/groups/1/index", 0, "same index"},
        {"/fields", 13, "more prizes"},
        {"/fields", 0, "fields"}};
    for (const auto& [where, value, reason] : faults) {
        Json json = Tuning("lottery");
        // Each case spoils one value in a fresh copy of the tuning, so the reason in the message
        // can come from that value alone. A path that the tuning lacks would be added here, not
        // reported.
        json[Json::json_pointer(where)] = value;
        EXPECT_THAT([&] { LotteryTable table(json); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace vidovaro
