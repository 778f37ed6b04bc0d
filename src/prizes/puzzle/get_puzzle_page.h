#pragma once

#include <optional>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class PPBarBehaviour;
class TavrosiGotPuzzleGlowEffect;
class TavrosiPuzzleBoardHandler;
class Text;

/// The puzzle page. Videos earn its pieces, coins buy them, and the full board pays pearls, once, into the
/// puzzle's wallet. A piece is stored in the frame that takes its videos or coins; what follows is show.
class TavrosiGetPuzzlePage : public TavrosiUIPage {
public:
    static constexpr const char* ADS_COUNT = "XMasTreeGetPuzzle_ADS_COUNT";
    static constexpr int ADS_PER_PUZZLE = 3;

    /// Coins for a piece that is sure to be new.
    int PIECE_PRICE = 200'000;
    /// Carats for the full board.
    float PAYOUT = 0;

    Handle<Text> m_adsDescText;
    Handle<Text> m_adsProgressText;
    Handle<Text> m_piecesText;
    Handle<Text> m_payoutText;
    Handle<Image> m_piecesMeter;
    /// Once the board is full, the second takes the place of the first.
    Handle<Node> m_pieceOffers;
    Handle<Node> m_completeNotice;
    Handle<TavrosiPuzzleBoardHandler> m_boardHandler;
    Handle<TavrosiGotPuzzleGlowEffect> m_glowEffect;
    Handle<PPBarBehaviour> m_withDrawBehaviour;
    /// The lock on the withdraw button, shown until the board is full.
    Handle<Node> m_withDrawLock;
    /// The lock on the extra-piece button, shown while the coins fall short of its price.
    Handle<Node> m_pieceLock;

    /// The videos, watched anywhere in the game, that count toward the next piece.
    static int GetAdsCount();
    /// Answers the new count.
    static int IncreaseAdsCount();
    static void ResetAdsCount();
    static bool IsPieceEarned() { return GetAdsCount() >= ADS_PER_PUZZLE; }
    /// The coins pay for an extra piece.
    bool CanBuyPiece() const;

    void UpdateStatus();
    /// Answers the page's own video.
    void OnRewared(bool success);

    void OnButtonClicked(Button& button) override;
    bool RefusesPress(const Button& button) const override;
    /// The counts of pieces and videos, and the payout.
    void FillTexts() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void UpdateAdsProgress();
    void ShowCounts(int unlocked);
    void BuyPiece();
    void GrantPiece(bool guaranteedNew);
    void Withdraw();
    Routine OnShowPuzzleGet(int index);
    Routine OnRedeem();

    std::optional<int> m_adsCount;
    TaskId m_reveal{};
};

}  // namespace vidovaro
