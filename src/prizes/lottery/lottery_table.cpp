/*
 * Reads the prize table from JSON, checks it, and answers lookups and draws on it. The constructor
 * works in three steps: it reads the groups, then numbers the entries and links them to their
 * groups, then validates the result. Draws go by weight through PickByWeight or evenly through
 * RandomSource::Pick. Lookups hand out pointers and references into the table itself, so these
 * last as long as the table does.
 */
#include "prizes/lottery/lottery_table.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/settings.h"
#include "prizes/lottery/ticket.h"
#include "prizes/lottery/weighted_draw.h"

namespace vidovaro {
namespace {

// A missing key makes at() throw, so a half-filled group never reaches the table. Owner and index
// stay at their defaults until SetUp runs.
GroupShowProbability ReadGroup(const nlohmann::ordered_json& json) {
    GroupShowProbability group{json.at("index"), json.at("showWeight"), {}};
    for (const auto& prize : json.at("prizes"))
        group.m_bonusProbabilitys.push_back(
            {.m_bonus = prize.at("carats"), .m_probability = prize.at("winWeight")});
    return group;
}

void Require(bool holds, const char* rule) {
    if (!holds) throw std::runtime_error(std::string("the lottery's prize table is refused: ") + rule);
}

}  // namespace

void BonusProbability::SetUp(const GroupShowProbability& owner, int index) {
    m_owned = &owner;
    m_index = index;
}

std::string BonusProbability::GetPPEventName() const {
    return Format("Win{0}PP", m_bonus);
}

void GroupShowProbability::SetUp() {
    // Group 2 starts at 200, so its fourth prize gets 203. An index follows from the position in
    // the file: inserting a prize shifts the later ones in its group, and tickets already stored
    // would then name other prizes.
    int index = m_index * MAX_BONUS_PER_GROUP;
    for (BonusProbability& entry : m_bonusProbabilitys) entry.SetUp(*this, index++);
}

void GroupShowProbability::GetList(BonusList& list) const {
    GetAboveList(list, std::numeric_limits<int>::min());
}

void GroupShowProbability::GetAboveList(BonusList& list, int bonus) const {
    for (const BonusProbability& entry : m_bonusProbabilitys) {
        if (entry.m_bonus >= bonus) list.push_back(&entry);
    }
}

const BonusProbability* GroupShowProbability::GetBonusProbabilityByIndex(int index) const {
    const auto found = std::ranges::find(m_bonusProbabilitys, index, &BonusProbability::m_index);
    return found == m_bonusProbabilitys.end() ? nullptr : &*found;
}

bool GroupShowProbability::CanWin() const {
    return std::ranges::any_of(m_bonusProbabilitys, &BonusProbability::CanWin);
}

const BonusProbability* GroupShowProbability::GetRandomBonusProbability(RandomSource& random) const {
    return PickByWeight(m_bonusProbabilitys, &BonusProbability::m_probability, random);
}

const BonusProbability& GroupShowProbability::GetRandomBonusProbability2(RandomSource& random) const {
    // The weighted draw gives null when no entry has a weight to draw by; the even draw then
    // stands in, and it needs at least one entry.
    const BonusProbability* weighted = GetRandomBonusProbability(random);
    return weighted ? *weighted : GetRandomBonusProbability3(random);
}

const BonusProbability& GroupShowProbability::GetRandomBonusProbability3(RandomSource& random) const {
    return random.Pick(m_bonusProbabilitys);
}

const BonusProbability* GetRandomBonusProbability(const BonusList& list, RandomSource& random) {
    // The list holds pointers, so the pick is a pointer to a pointer and is null when nothing
    // could be drawn.
    const auto* picked = PickByWeight(list, &BonusProbability::m_probability, random);
    return picked ? *picked : nullptr;
}

const LotteryTable& LotteryTable::I() {
    // Built on the first call. If the constructor throws, the next call tries again.
    static const LotteryTable table(Tuning("lottery"));
    return table;
}

LotteryTable::LotteryTable(const nlohmann::ordered_json& json)
    : m_fieldCount(json.at("fields")), m_ticketsPerTopPrize(json.at("ticketsPerTopPrize")) {
    for (const auto& group : json.at("groups")) m_prizeGroups.push_back(ReadGroup(group));
    // This needs a loop of its own after the last push_back: a growing vector moves its groups,
    // and owner pointers set earlier would dangle.
    for (GroupShowProbability& group : m_prizeGroups) group.SetUp();
    Validate();
}

void LotteryTable::Validate() const {
    for (const GroupShowProbability& group : m_prizeGroups) {
        Require(group.m_showProbability > 0, "every group needs a show weight above 0");
        Require(!group.m_bonusProbabilitys.empty(), "every group needs a prize");
        for (const BonusProbability& entry : group.m_bonusProbabilitys) {
            Require(entry.m_bonus > 0, "every prize needs carats above 0");
            Require(entry.CanWin(), "every prize needs a win weight above 0");
            // The lookup returns the first entry with that index, so a later duplicate finds
            // another address than its own. Two groups that both have index 1 would clash at 100.
            Require(GetBonusProbabilityByIndex(entry.m_index) == &entry, "two prizes have the same index");
        }
    }
    // Fields take different numbers up to 99, so 98 fields still leave one number over for a
    // losing target.
    Require(m_fieldCount > 0 && m_fieldCount < Ticket::kHighestNumber, "a ticket needs 1 to 98 fields");
    // Fields take different prizes too, and one must be left over for the further chances on a
    // ticket with few fields.
    Require(std::ssize(GetList()) > m_fieldCount, "it needs more prizes than a ticket has fields");
    Require(!GetList(kTopPrize).empty(), "it needs a top prize of 10,000 carats or more");
}

BonusList LotteryTable::GetList(int bonus) const {
    BonusList list;
    for (const GroupShowProbability& group : m_prizeGroups) group.GetAboveList(list, bonus);
    return list;
}

const BonusProbability* LotteryTable::GetBonusProbabilityByIndex(int index) const {
    for (const GroupShowProbability& group : m_prizeGroups) {
        if (const BonusProbability* entry = group.GetBonusProbabilityByIndex(index)) return entry;
    }
    return nullptr;
}

const GroupShowProbability* LotteryTable::GetGroupShowProbability(const BonusProbability& entry) const {
    const auto found =
        std::ranges::find_if(m_prizeGroups, [&](const auto& group) { return group.Contains(entry); });
    return found == m_prizeGroups.end() ? nullptr : &*found;
}

const GroupShowProbability& LotteryTable::GetRandomGroup2(RandomSource& random) const {
    // Dereferenced unchecked because Validate has made sure that there are groups and that their
    // weights are above 0.
    return *PickByWeight(m_prizeGroups, &GroupShowProbability::m_showProbability, random);
}

const BonusProbability& LotteryTable::GetRandomShownPrize(RandomSource& random) const {
    // Win weights play no part here. With show weights 3 and 1, a prize among ten in the first
    // group comes up 3/4 × 1/10 = 7.5% of the time.
    return GetRandomGroup2(random).GetRandomBonusProbability3(random);
}

}  // namespace vidovaro
