#include "game/rewards/pending_rewards.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/parse_number.h"
#include "engine/core/prefs.h"
#include "framework/records/record_fields.h"
#include "game/player/game_user_data.h"
#include "game/quests/mission_handler.h"

namespace vidovaro {

VIDOVARO_RECORD_FIELDS(PendingReward, kind, amount, cause)

namespace {

constexpr std::string_view kLedgerKey = "PENDING_REWARDS";

PendingRewards::Payer WholeNumberPayer(void (*add)(int)) {
    return [add](const PendingReward& reward) {
        add(Saturate(reward.amount));
        return true;
    };
}

void AddShieldsUpToTheLimit(int shields) {
    const int room = TavrosiGameUserData::kMaxShields - TavrosiGameUserData::GetShields();
    if (room > 0) TavrosiGameUserData::AddShields(std::min(shields, room));
}

bool ReportQuestProgress(const PendingReward& progress) {
    // A type that names no quest reports to none.
    if (const auto type = ParseNumber<int>(progress.cause))
        MissionHandler::I().AddValue(static_cast<Mission::Type>(*type), Saturate(progress.amount));
    return true;
}

std::optional<PendingReward> ReadReward(const nlohmann::ordered_json& json) {
    try {
        return json.get<PendingReward>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

PendingRewards& PendingRewards::I() {
    static PendingRewards ledger;
    return ledger;
}

PendingRewards::PendingRewards() {
    RegisterPayer(RewardKind::kCoins, WholeNumberPayer(TavrosiGameUserData::AddCoins));
    RegisterPayer(RewardKind::kChips, WholeNumberPayer(TavrosiGameUserData::AddChips));
    RegisterPayer(RewardKind::kStars, WholeNumberPayer(TavrosiGameUserData::AddStars));
    RegisterPayer(RewardKind::kShields, WholeNumberPayer(AddShieldsUpToTheLimit));
    RegisterPayer(RewardKind::kQuestProgress, ReportQuestProgress);
    Load();
}

void PendingRewards::RegisterPayer(std::string_view kind, Payer payer) {
    m_payers.insert_or_assign(std::string(kind), std::move(payer));
}

RewardId PendingRewards::Promise(std::string_view kind, double amount, std::string_view cause) {
    const RewardId id = Append({std::string(kind), amount, std::string(cause)}, false);
    if (id != RewardId{}) Save();
    return id;
}

void PendingRewards::Pay(RewardId id) {
    if (TryPay(id, Owed(id))) return;
    if (Entry* unpaid = Find(id)) unpaid->isLeftover = true;
}

void PendingRewards::PayPart(RewardId id, double amount) {
    if (amount >= Owed(id)) return Pay(id);
    TryPay(id, amount);
}

void PendingRewards::Settle(RewardId id) {
    if (std::erase_if(m_entries, [id](const Entry& entry) { return entry.id == id; }) > 0) Save();
}

double PendingRewards::Owed(RewardId id) const {
    const auto entry = std::ranges::find(m_entries, id, &Entry::id);
    return entry == m_entries.end() ? 0 : entry->reward.amount;
}

void PendingRewards::PayLeftovers() {
    // A payer may add and remove entries, so the walk goes by id.
    for (RewardId id{};;) {
        const auto next = std::ranges::upper_bound(m_entries, id, {}, &Entry::id);
        if (next == m_entries.end()) return;
        id = next->id;
        if (next->isLeftover) Pay(id);
    }
}

RewardId PendingRewards::Append(PendingReward reward, bool isLeftover) {
    if (!std::isfinite(reward.amount) || reward.amount <= 0) return {};
    return m_entries.emplace_back(Entry{RewardId{++m_lastId}, std::move(reward), isLeftover}).id;
}

PendingRewards::Entry* PendingRewards::Find(RewardId id) {
    const auto entry = std::ranges::find(m_entries, id, &Entry::id);
    return entry == m_entries.end() ? nullptr : &*entry;
}

bool PendingRewards::TryPay(RewardId id, double amount) {
    const Entry* entry = Find(id);
    if (!entry || !(amount > 0)) return false;
    const auto payer = m_payers.find(entry->reward.kind);
    if (payer == m_payers.end() || !payer->second({entry->reward.kind, amount, entry->reward.cause}))
        return false;

    if (Entry* paid = Find(id)) paid->reward.amount -= amount;
    if (Owed(id) > 0) {
        Save();
    } else {
        Settle(id);
    }
    return true;
}

void PendingRewards::Load() {
    const auto stored = ParseJson(Prefs::GetString(kLedgerKey));
    if (!stored.is_array()) return;
    for (const auto& json : stored) {
        if (auto reward = ReadReward(json)) Append(std::move(*reward), true);
    }
}

void PendingRewards::Save() const {
    if (m_entries.empty()) return Prefs::Erase(kLedgerKey);
    nlohmann::ordered_json stored;
    for (const Entry& entry : m_entries) stored.push_back(entry.reward);
    Prefs::SetString(kLedgerKey, stored.dump());
}

}  // namespace vidovaro
