/*
 * Shows what a package holds and how far the player is towards its price, and turns the same token
 * amount into the prize. Everything rests on the assets last given to SetGameAsset; the pointer is
 * kept, so they must outlive their use here. Without assets the contents are blank and there is no
 * prize.
 */
#include "prizes/dormant/collections/ui_pp_package_coin.h"

#include "engine/core/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/dormant/collections/game_resources.h"

namespace vidovaro {
namespace {

constexpr const char* kContentsFormat = "+ {0}<size=70%><color=#555555ff>\n{1}</color></size>";

}  // namespace

void UIPPPackageCoin::SetGameAsset(const TokenAssets* assets) {
    m_asset = assets;
    if (assets) m_icon->sprite = IsItem1() ? assets->m_item1Spr : assets->m_item2Spr;
}

void UIPPPackageCoin::UpdateAmount() {
    TavrosiPackageEntity::UpdateAmount();
    m_extraText->SetText(
        m_asset ? Format(kContentsFormat, UIPPText::DigitIntFormat3(Tokens()), m_asset->m_token) : "");
    m_diaProgessText->SetText(Format(PROGRESS_PREFIX, UIPPText::GetCurrencyText(GetCurrAmount()),
                                     UIPPText::DigitIntFormat3(Saturate(m_targetAmount))));
    // 30 of 120 fills a quarter, and a surplus stops at a full bar. A target of 0 counts as
    // reached, which also avoids dividing by it.
    m_diaSlider->fillAmount = m_targetAmount > 0 ? Clamp01(GetCurrAmount() / m_targetAmount) : 1;
}

int UIPPPackageCoin::GetGame() const {
    return static_cast<int>(m_asset ? m_asset->m_game : Collection::Invalid);
}

std::string UIPPPackageCoin::GetValueText() const {
    // The base class supplies the text while the contents label is blank, as it is without assets.
    return m_extraText->GetText().empty() ? TavrosiPackageEntity::GetValueText() : m_extraText->GetText();
}

std::optional<Prize> UIPPPackageCoin::GetPrize() const {
    if (!m_asset) return std::nullopt;
    return m_asset->m_paysChips ? Prize{.chips = Tokens()} : Prize{.coins = Tokens()};
}

// Reads the assets unchecked, so callers test m_asset first.
int UIPPPackageCoin::Tokens() const {
    return IsItem1() ? m_asset->m_value1 : m_asset->m_value2;
}

}  // namespace vidovaro
