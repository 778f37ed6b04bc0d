#pragma once

#include "prizes/redeem/package_entity.h"

namespace vidovaro {

/// A package of a collection's chips or coins, which costs diamonds.
class UIPPPackageCoin final : public TavrosiPackageEntity {
public:
    static constexpr const char* PROGRESS_PREFIX = "<size=130%><sprite=1></size> {0}/{1}";

    /// 0 for the collection's first package, 1 for its second.
    int m_index = 0;
    /// What the package holds.
    Handle<Text> m_extraText;
    Handle<Image> m_diaSlider;
    Handle<Text> m_diaProgessText;

    UIPPPackageCoin() { m_currency = Currency::Diamond; }

    bool IsItem1() const { return m_index == 0; }
    void SetGameAsset(const TokenAssets* assets) override;
    void UpdateAmount() override;
    int GetGame() const override;
    std::string GetValueText() const override;
    std::optional<Prize> GetPrize() const override;

private:
    int Tokens() const;

    const TokenAssets* m_asset = nullptr;
};

}  // namespace vidovaro
