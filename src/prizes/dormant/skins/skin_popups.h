#pragma once

#include "prizes/dormant/skins/skin_cards.h"
#include "prizes/popups/reward_popup.h"

namespace vidovaro {

class UIPPPackageSkin;

/// Base of the popups that hand out skin cards, free or for a video. Pieces count once their card has flown
/// in; until then they stand in the ledger of pending rewards.
class SkinCardPopup : public RewardPopup {
public:
    Handle<Node> m_collectHolder;
    Handle<UISkinCollectHandler> m_collectHandler;
    /// The slots of the cards, side by side.
    std::vector<Handle<SkinCardReward>> m_cards;

    /// Enabling the popup with no cards in it draws some; when no piece is missing, it stays closed.
    void Enable(bool enable) final;

protected:
    explicit SkinCardPopup(bool isFree) : m_isFree(isFree) {}

    /// Opens the popup on those cards, unless it is open or the prize economy is off.
    bool Offer(std::vector<SkinPieces> cards);
    virtual std::vector<SkinPieces> DrawCards(SkinSpawnHandler& spawnHandler) const = 0;
    /// Flies the cards in and closes the popup.
    virtual Routine Exit() = 0;
    void Fly(SkinCardReward& card);
    Routine AwaitLanding();
    void OnCreate() override;
    void OnDisable() override;

private:
    bool IsOffering() const final { return !m_offer.empty(); }
    void OnPressed(Button& button) final;
    void Present();
    void OweCards();
    void Collect();
    static void OnAddSkinCard(SkinCardReward& card);

    const bool m_isFree;
    /// Empty once collected.
    std::vector<SkinPieces> m_offer;
    float m_cardDistance = 0;
};

/// A free draw of cards, weighted by the pieces that are missing.
class UIPPPuzzleRandom final : public SkinCardPopup {
public:
    using SpawnHandler = SkinSpawnHandler;
    using SpawnData = SkinSpawnHandler::SpawnData;

    /// The most cards of one draw; the layout has a slot for each.
    static constexpr std::size_t kCards = 3;

    UIPPPuzzleRandom() : SkinCardPopup(true) {}

    void ShowPPUI() { Enable(true); }

private:
    std::vector<SkinPieces> DrawCards(SkinSpawnHandler& spawnHandler) const override;
    Routine Exit() override;
};

/// Two pieces of one skin for a video.
class UIPPGetMorePuzzle final : public SkinCardPopup {
public:
    static constexpr int kPieces = 2;

    UIPPGetMorePuzzle() : SkinCardPopup(false) {}

    /// Offers pieces of the package's skin, and refreshes the package once they have arrived.
    void ShowPPUI(UIPPPackageSkin& package);

private:
    void OnEnable() override;
    void OnDisable() override;
    std::vector<SkinPieces> DrawCards(SkinSpawnHandler& spawnHandler) const override;
    Routine Exit() override;

    Handle<UIPPPackageSkin> m_currPackage;
};

}  // namespace vidovaro
