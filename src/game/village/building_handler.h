#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The village records: the player's, which is stored, and the opponents', which are made up anew in
/// every run.

namespace vidovaro::BuildingHandler {

enum class Bulding { None = -1, Casino, Bank, Cream, Park, Pizza, Count };

inline constexpr int kPlayerIndex = -1;
inline constexpr int kBuildings = 4;
inline constexpr int kLevelsPerBuilding = 5;
inline constexpr int kStepsPerLevel = 5;
inline constexpr std::size_t MAX_OPP_ATTACK = 50;
/// The size of the opponent index space; building the roster sets it.
inline int MAX_OPP = 100;

/// One village. Every operation that changes a field stores the record, except CopyFrom and Random.
/// Totals stay between 0 and the largest int.
struct SaveData {
    static constexpr std::string_view TAG = "USER";

    std::string Name;
    int UserIndex = kPlayerIndex;
    int Coins = 0;
    int Shields = 0;
    /// Bomb hits since the last fix.
    int Brokens = 0;
    int Chips = 0;
    int Stars = 0;
    /// The building in progress; kBuildings once the village is finished.
    int Index = 0;
    int Level = 0;
    int StepIndex = 0;
    /// The opponents that bombed this village, oldest first.
    std::vector<int> m_attackedList;

    explicit SaveData(int userIndex = kPlayerIndex);

    /// The stored record with every field brought into its range, or a new one.
    static SaveData Load(int index);
    void Save() const;
    static std::string GetTag(int index);
    std::string GetTag() const { return GetTag(UserIndex); }

    bool IsPlayer() const { return UserIndex < 0; }
    void SetName(std::string name);
    /// The name in capitals, marked up for the news texts.
    std::string GetFormatName() const;

    void AddCoins(int coins);
    /// The player's spending counts toward the UseCash quest.
    void RemoveCoins(int coins);
    void AddStars(int stars);
    void RemoveStars(int stars);
    void AddShields(int shields);
    void RemoveShields(int shields);

    /// A bomb hit: takes the coins and damages the village.
    void Attack(int coins);
    void Fixes();
    bool IsBroken() const { return Brokens > 0; }
    void AddToAttackList(int userIndex);

    /// True when that was the level's last step.
    bool IncreaseStepLevel();
    /// True, and no change, when the building is at its last level.
    bool NextLevel();
    /// False, and no change, when the village is finished.
    bool NextBuilding();

    bool IsBuildingProcessing(int building) const { return building == Index; }
    bool IsBuildingFinished(int building) const { return building < Index; }
    bool IsBuildingLocked(int building) const { return building > Index; }
    bool IsLevelProcessing(int level) const { return level == Level; }
    bool IsLevelFinished(int level) const { return IsFinishedAll() || level < Level; }
    bool IsLevelLocked(int level) const { return !IsFinishedAll() && Level < level; }
    bool IsFinishedAll() const { return Index >= kBuildings; }

    int GetUpgradePrice() const;
    int GetFixPrice() const;
    /// How many workers the progress has earned.
    int GetCharacterNumber() const;
    /// Of the building in progress, from 0 to 1.
    float GetProgress() const;

    /// Everything but the stars and the attackers.
    void CopyFrom(const SaveData& other);
    /// Makes up the name, coins and progress of an opponent.
    void Random();
};

/// Rounds an amount down to a multiple of 1,000.
int WholeThousands(float coins);

/// The player's village, loaded on first use.
SaveData& Me();
SaveData& Get(int index);
/// The reference stays valid for the rest of the run.
SaveData& GetOppOrCreate(int index);
int GetRandomOppIndex();
inline int GetRandomAttackOppIndex() {
    return GetRandomOppIndex();
}
/// A made-up village that is not remembered.
SaveData GetRandomOpp();
/// Stores `attacker` and adds it to the player's attackers.
void UpdateAttackOpp(const SaveData& attacker);

}  // namespace vidovaro::BuildingHandler
