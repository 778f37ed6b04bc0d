/*
 * Shows a skin as a redeemable row whose amount is the number of its stored pieces. SetGameAsset
 * finds the skin by m_index and fills the fixed texts, then UpdateAmount draws the progress and
 * can be called again whenever pieces arrive. The static methods work on the stored count without
 * a row, which is how the ledger's payer and the card draw reach it.
 */
#include "prizes/dormant/skins/ui_pp_package_skin.h"

#include "engine/core/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "game/player/stored_count.h"

namespace vidovaro {

std::string UIPPPackageSkin::GetPuzzleName(Collection game, int skin) {
    // This is the key of the saved count; with another format, pieces stored before would no
    // longer be found.
    return Format(PUZZLE_PREFIX, static_cast<int>(game), skin);
}

int UIPPPackageSkin::GetPuzzleNumber(Collection game, int skin) {
    return StoredCount{GetPuzzleName(game, skin)}.Get();
}

void UIPPPackageSkin::SetPuzzleNumber(Collection game, int skin, int number) {
    StoredCount{GetPuzzleName(game, skin)}.Set(number);
}

void UIPPPackageSkin::AddPuzzleNumber(Collection game, int skin, int add) {
    StoredCount{GetPuzzleName(game, skin)}.Add(add);
}

void UIPPPackageSkin::SetUp(TavrosiRedeemEntityPage& redeemUI, GameEntity* gameEntity) {
    // Set first, so that the base set-up already finds the skin's number as the id.
    m_id = m_index;
    TavrosiPackageEntity::SetUp(redeemUI, gameEntity);
}

void UIPPPackageSkin::SetGameAsset(const TokenAssets* assets) {
    // Both pointers are kept without ownership, so the assets must outlive their use by this row.
    m_asset = assets;
    m_skin = assets ? assets->FindSkin(m_index) : nullptr;
    Owner().SetActive(m_skin != nullptr);
    if (!m_skin) return;
    m_icon->sprite = m_skin->m_icon;
    m_skinNameText->SetText(m_skin->m_name);
    m_skinDescText->SetText(m_skin->m_desc);
    UpdateAmount();
}

void UIPPPackageSkin::UpdateAmount() {
    if (!m_skin) return;
    const int pieces = GetPuzzleNumber(m_asset->m_game, m_index);
    m_targetAmount = static_cast<float>(m_skin->m_star);
    m_progessText->SetText(Format(PROGRESS_PREFIX, pieces, m_skin->m_star));
    // 3 of 8 pieces fill 0.375, and surplus pieces stop at 1. The lower bound of 1 avoids a
    // division by zero for a skin that needs no pieces.
    m_puzzleSlider->fillAmount = Clamp01(static_cast<float>(pieces) / std::max(m_targetAmount, 1.0f));
    m_morePiecesButton->SetActive(!CanRedeem());
    m_shortMark->SetActive(!CanRedeem());
    UpdateStatus();
    m_ownedMark->SetActive(IsRedeemed());
}

int UIPPPackageSkin::GetGame() const {
    return static_cast<int>(m_asset ? m_asset->m_game : Collection::Invalid);
}

std::string UIPPPackageSkin::GetValueText() const {
    return m_skin ? m_skin->m_name : TavrosiPackageEntity::GetValueText();
}

std::string UIPPPackageSkin::GetSaveText() const {
    // Names the collection but not the skin, so rows of one collection share this text.
    return m_asset ? Format(PACKAGE_PREFIX, NameOf(m_asset->m_game)) : TavrosiPackageEntity::GetSaveText();
}

float UIPPPackageSkin::GetCurrAmount() const {
    // Reads the store on each call, so it is current even before UpdateAmount redraws the row.
    return m_asset ? static_cast<float>(GetPuzzleNumber(m_asset->m_game, m_index)) : 0;
}

}  // namespace vidovaro
