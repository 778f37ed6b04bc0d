#pragma once

#include <cstdint>
#include <string>

namespace vidovaro::TavrosiGameUserData {

/// One daily quest. Its target follows from its type and from how often it has been restarted.
struct Mission {
    enum class Type { Invalid = -1, UseChip, UseCash, Upgrade, Raid, Attack, Count };

    Type m_type = Type::Invalid;
    int m_count = 0;
    int m_finishCount = 0;
    bool m_isCollected = false;
    /// Finished and not collected when the last 24-hour period ended: it kept its reward, and starts over
    /// once that is collected.
    bool m_isCarriedOver = false;
    /// Finished and not yet announced. Not stored.
    bool m_isNew = false;

    /// The generator behind the targets; the same seed always gives the same number.
    static int GetRandomQues(std::int64_t seed);

    int GetTarget() const;
    int GetChipReward() const;
    bool IsFinished() const { return m_count >= GetTarget(); }
    bool CanCollect() const { return IsFinished() && !m_isCollected; }
    /// The progress, from 0 to 1.
    float GetRemainingPercentage() const;
    std::string GetText() const;
    /// "3/10".
    std::string GetRemainingText() const;

    /// Starts over with the next target.
    void Restart();
    /// Takes the reward: the quest stays collected until its quests restart, or, when it was carried over
    /// the last restart, starts over at once.
    void Collect();
};

}  // namespace vidovaro::TavrosiGameUserData
