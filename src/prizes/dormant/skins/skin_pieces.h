#pragma once

#include <memory>
#include <optional>
#include <span>

#include "game/rewards/pending_rewards.h"
#include "prizes/dormant/collections/game_resources.h"

namespace vidovaro {

/// Some pieces of one skin: what a card carries.
struct SkinPieces {
    Collection game = Collection::Invalid;
    int skin = 0;
    int count = 0;
};

/// Enters pieces that are won but have not arrived yet in the ledger of pending rewards.
RewardId PromisePieces(const SkinPieces& pieces);
/// Lets the ledger pay such entries.
void RegisterPiecePayer();

/// Draws skins of the first three collections, each as likely as it has pieces missing.
class SkinSpawnHandler {
public:
    struct SpawnData {
        Collection m_game = Collection::Invalid;
        int m_skin = 0;
        int max = 0;
        /// The stored pieces, as last read.
        int number = 0;

        void UpdateValues();
        int GetNumberLeft() const { return std::max(0, max - number); }
        bool CanSpawn() const { return GetNumberLeft() > 0; }
        /// The pieces of one card: 1 to 5, and fewer than are missing unless that is one.
        int GetRandonNumber() const;
    };

    /// The shared handler; null until the first Load.
    static std::unique_ptr<SkinSpawnHandler> I;

    explicit SkinSpawnHandler(const GameResources& resources);
    static void Load(const GameResources& resources) { I = std::make_unique<SkinSpawnHandler>(resources); }
    /// Some skin of the shared handler has pieces missing.
    static bool HaveSkin();

    void UpdateValues();
    /// Null when every other skin is complete.
    const SpawnData* GetRandomSkin(std::span<const SpawnData* const> exclude) const;
    /// Up to `cards` cards, no two of one skin, by the pieces stored now.
    std::vector<SkinPieces> DrawCards(std::size_t cards);

private:
    std::vector<SpawnData> m_spawnDatas;
};

}  // namespace vidovaro
