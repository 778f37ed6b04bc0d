#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace vidovaro {

class RandomSource;
struct GroupShowProbability;

/// One prize that a field can show.
struct BonusProbability {
    /// In carats of Pearl.
    int m_bonus = 0;
    /// Its weight among the prizes of a winning ticket.
    float m_probability = 0;
    /// Unique in the table; a stored ticket names its prizes by it.
    int m_index = -1;
    const GroupShowProbability* m_owned = nullptr;

    void SetUp(const GroupShowProbability& owner, int index);
    const GroupShowProbability* GetOwned() const { return m_owned; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    bool CanWin() const { return m_probability > 0; }
    /// The reward event that pays it.
    std::string GetPPEventName() const;
};

using BonusList = std::vector<const BonusProbability*>;

/// Prizes of about one size, which appear on tickets equally often.
struct GroupShowProbability {
    static constexpr int MAX_BONUS_PER_GROUP = 100;

    int m_index = 0;
    /// Its weight among the groups when a field's prize is drawn.
    float m_showProbability = 0;
    std::vector<BonusProbability> m_bonusProbabilitys;

    /// Numbers the entries and makes them point back here.
    void SetUp();
    void GetList(BonusList& list) const;
    /// Appends the entries of at least that many carats.
    void GetAboveList(BonusList& list, int bonus) const;
    bool Contains(const BonusProbability& entry) const { return entry.m_owned == this; }
    const BonusProbability* GetBonusProbabilityByIndex(int index) const;
    bool CanWin() const;

    /// By win weight; null when none can win.
    const BonusProbability* GetRandomBonusProbability(RandomSource& random) const;
    /// By win weight, or evenly when none can win.
    const BonusProbability& GetRandomBonusProbability2(RandomSource& random) const;
    /// Evenly.
    const BonusProbability& GetRandomBonusProbability3(RandomSource& random) const;
};

/// By win weight; null when none can win.
const BonusProbability* GetRandomBonusProbability(const BonusList& list, RandomSource& random);

/// The lottery's prizes: assets/tuning/lottery.json. Its entries point at their groups, so it is never
/// copied.
class LotteryTable {
public:
    /// A prize of at least this many carats is a top prize.
    static constexpr int kTopPrize = 10'000;

    static const LotteryTable& I();

    /// Throws std::runtime_error, saying why, for a table from which some ticket could not be drawn or some
    /// prize not be won.
    explicit LotteryTable(const nlohmann::ordered_json& json);
    LotteryTable(const LotteryTable&) = delete;
    LotteryTable& operator=(const LotteryTable&) = delete;

    /// How many prize fields a ticket has.
    int FieldCount() const { return m_fieldCount; }
    /// What the ticket states: about one in this many wins a top prize.
    int TicketsPerTopPrize() const { return m_ticketsPerTopPrize; }

    /// The entries of at least that many carats, in table order.
    BonusList GetList(int bonus = 0) const;
    const BonusProbability* GetBonusProbabilityByIndex(int index) const;
    const GroupShowProbability* GetGroupShowProbability(const BonusProbability& entry) const;
    /// By show weight.
    const GroupShowProbability& GetRandomGroup2(RandomSource& random) const;
    /// A prize as often as tickets show it.
    const BonusProbability& GetRandomShownPrize(RandomSource& random) const;

private:
    void Validate() const;

    std::vector<GroupShowProbability> m_prizeGroups;
    int m_fieldCount;
    int m_ticketsPerTopPrize;
};

}  // namespace vidovaro
