#pragma once

#include "prizes/dormant/collections/game_resources.h"
#include "prizes/redeem/package_entity.h"

namespace vidovaro {

/// The row of a skin. It can be redeemed once its pieces are complete; the order takes none of them, and its
/// prize is the skin itself.
class UIPPPackageSkin final : public TavrosiPackageEntity {
public:
    static constexpr const char* PROGRESS_PREFIX = "<size=130%><sprite=3></size> {0}/{1}";
    static constexpr const char* PACKAGE_PREFIX = "ZUP_QX_SKIN_{0}";
    static constexpr const char* PUZZLE_PREFIX = "ZUP_QX_PUZZLE_NUMBER_{0}{1}";

    /// The skin's number in its collection.
    int m_index = 0;
    Handle<Text> m_skinNameText;
    Handle<Text> m_skinDescText;
    Handle<Text> m_progessText;
    Handle<Image> m_puzzleSlider;
    /// Shown while pieces are missing.
    Handle<Node> m_morePiecesButton;
    Handle<Node> m_ownedMark;

    UIPPPackageSkin() { m_currency = Currency::Skin; }

    // The stored pieces of a skin
    static std::string GetPuzzleName(Collection game, int skin);
    static int GetPuzzleNumber(Collection game, int skin);
    static void SetPuzzleNumber(Collection game, int skin, int number);
    static void AddPuzzleNumber(Collection game, int skin, int add);

    void SetUp(TavrosiRedeemEntityPage& redeemUI, GameEntity* gameEntity) override;
    /// The row is hidden when the collection has no skin of its number.
    void SetGameAsset(const TokenAssets* assets) override;
    void UpdateAmount() override;
    int GetGame() const override;
    std::string GetValueText() const override;
    std::string GetPrizeText() const override { return GetValueText(); }
    std::string GetSaveText() const override;
    float GetCurrAmount() const override;

private:
    const TokenAssets* m_asset = nullptr;
    const TokenAssets::Skin* m_skin = nullptr;
};

}  // namespace vidovaro
