/*
 * Enters won skin pieces in the ledger of pending rewards, stores them when the ledger pays, and
 * draws the cards that offer them. PromisePieces writes the collection and the skin into the
 * entry's cause, and PayPieces reads them back from there. The spawn handler works on copies of
 * the stored counts, so these must be read again with UpdateValues after a change.
 */
#include "prizes/dormant/skins/skin_pieces.h"

#include <sstream>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "prizes/dormant/skins/ui_pp_package_skin.h"
#include "prizes/lottery/weighted_draw.h"

namespace vidovaro {
namespace {

/// The cause of such a reward is the collection's number and the skin's.
constexpr std::string_view kPieceKind = "skin pieces";
constexpr Collection kDrawnCollections[] = {Collection::Meadow, Collection::Harbor, Collection::Desert};
constexpr int kDrawnSkins = 5;
constexpr int kMostPiecesOnACard = 5;

bool PayPieces(const PendingReward& reward) {
    int game = -1;
    int skin = -1;
    // Reads the two numbers in the order in which PromisePieces writes them, so both must change
    // together. A number that the cause lacks stays -1.
    std::istringstream(reward.cause) >> game >> skin;
    if (GameResources::I().FindSkin(CollectionAt(game), skin)) {
        UIPPPackageSkin::AddPuzzleNumber(CollectionAt(game), skin, Saturate(reward.amount));
    }
    // Also the answer for a skin that is not found, for which nothing is stored.
    return true;
}

}  // namespace

RewardId PromisePieces(const SkinPieces& pieces) {
    return PendingRewards::I().Promise(kPieceKind, pieces.count,
                                       Format("{0} {1}", static_cast<int>(pieces.game), pieces.skin));
}

void RegisterPiecePayer() {
    PendingRewards::I().RegisterPayer(kPieceKind, PayPieces);
}

void SkinSpawnHandler::SpawnData::UpdateValues() {
    number = UIPPPackageSkin::GetPuzzleNumber(m_game, m_skin);
}

int SkinSpawnHandler::SpawnData::GetRandonNumber() const {
    // The upper bound is exclusive: with 4 pieces missing the card gets 1 to 3, with 6 or more it
    // gets 1 to 5.
    return Rng().Int(1, std::min(GetNumberLeft(), kMostPiecesOnACard + 1));
}

std::unique_ptr<SkinSpawnHandler> SkinSpawnHandler::I;

SkinSpawnHandler::SkinSpawnHandler(const GameResources& resources) {
    for (const Collection game : kDrawnCollections) {
        for (int index = 0; index < kDrawnSkins; ++index) {
            // Numbers without a skin are passed over, so the list holds at most 3 * 5 = 15 skins.
            if (const auto* skin = resources.FindSkin(game, index))
                m_spawnDatas.push_back({game, index, skin->m_star});
        }
    }
    UpdateValues();
}

bool SkinSpawnHandler::HaveSkin() {
    // False before the first Load; after it, goes by the counts as last read.
    return I && std::ranges::any_of(I->m_spawnDatas, &SpawnData::CanSpawn);
}

void SkinSpawnHandler::UpdateValues() {
    for (SpawnData& skin : m_spawnDatas) skin.UpdateValues();
}

const SkinSpawnHandler::SpawnData* SkinSpawnHandler::GetRandomSkin(
    std::span<const SpawnData* const> exclude) const {
    const auto weightOf = [exclude](const SpawnData& skin) {
        // Excluded skins are known by their address, so `exclude` must point into m_spawnDatas. A
        // skin with 30 pieces missing weighs three times one with 10.
        return static_cast<float>(std::ranges::count(exclude, &skin) > 0 ? 0 : skin.GetNumberLeft());
    };
    return PickByWeight(m_spawnDatas, weightOf, Rng());
}

std::vector<SkinPieces> SkinSpawnHandler::DrawCards(std::size_t cards) {
    UpdateValues();
    std::vector<const SpawnData*> picked;
    std::vector<SkinPieces> drawn;
    while (drawn.size() < cards) {
        const SpawnData* skin = GetRandomSkin(picked);
        // Fewer skins than cards are incomplete, so the draw ends short, or empty when none is.
        if (!skin) break;
        picked.push_back(skin);
        drawn.push_back({skin->m_game, skin->m_skin, skin->GetRandonNumber()});
    }
    return drawn;
}

}  // namespace vidovaro
