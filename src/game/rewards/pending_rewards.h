#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vidovaro {

/// The kinds of reward that the ledger pays by itself. Any other kind needs a registered payer.
namespace RewardKind {
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kChips = "chips";
inline constexpr std::string_view kShields = "shields";
inline constexpr std::string_view kStars = "stars";
/// Progress toward a daily quest, whose type number is the cause.
inline constexpr std::string_view kQuestProgress = "quest progress";
}  // namespace RewardKind

/// Names a promised reward. The default value names none, and neither does a paid one any longer.
enum class RewardId : std::int64_t {};

struct PendingReward {
    std::string kind;
    double amount = 0;
    /// Why it is owed, and whatever else its payer needs to know.
    std::string cause;
};

/// The stored ledger of rewards that are earned but have not arrived yet.
///
/// Promise a reward in the frame that takes its price, and pay it when its icons land. Whatever is still
/// owed when the game ends is a leftover at the next launch, and is paid then, once.
class PendingRewards {
public:
    /// Grants the reward and answers true, or answers false to be asked again later.
    using Payer = std::function<bool(const PendingReward&)>;

    static PendingRewards& I();

    /// Reads the stored ledger, all of which is left over.
    PendingRewards();

    /// Replaces any earlier payer of that kind.
    void RegisterPayer(std::string_view kind, Payer payer);

    /// An amount that is not above zero promises nothing.
    RewardId Promise(std::string_view kind, double amount, std::string_view cause);
    /// Pays what is still owed. If the payer cannot yet, the reward joins the leftovers.
    void Pay(RewardId id);
    /// Pays `amount`, or what is still owed if that is less.
    void PayPart(RewardId id, double amount);
    /// Strikes the reward out unpaid, for a caller that grants it in this same frame.
    void Settle(RewardId id);
    double Owed(RewardId id) const;

    /// Offers each leftover to its payer. The slot machine calls this every frame.
    void PayLeftovers();

private:
    struct Entry {
        RewardId id{};
        PendingReward reward;
        bool isLeftover = false;
    };

    RewardId Append(PendingReward reward, bool isLeftover);
    Entry* Find(RewardId id);
    /// False when no payer took it.
    bool TryPay(RewardId id, double amount);
    void Load();
    void Save() const;

    /// In the order of their ids.
    std::vector<Entry> m_entries;
    std::map<std::string, Payer, std::less<>> m_payers;
    std::int64_t m_lastId = 0;
};

}  // namespace vidovaro
