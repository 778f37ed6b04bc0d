/*
 * Builds the page that sells hammers and replays: balances and stock on top, and beneath them a
 * grid with one card for each "shop" entry of the "boosters" tuning. AddOffer gives each card's
 * UIBoosterItem its amounts and labels, while the counters get components of their own.
 */
#include "content/dormant/booster_shop_page.h"

#include <nlohmann/json.hpp>

#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "engine/core/settings.h"
#include "framework/feedback/popup_text.h"
#include "game/dormant/block_puzzle/booster_shop.h"
#include "game/hud/coin_text.h"

namespace vidovaro::content {
namespace {

constexpr Vec2 kOfferSize{410, 430};

const char* BoosterIcon(bool isHammer) {
    return isHammer ? "boosters/hammer" : "boosters/replay";
}

// The number of hammers alone decides how the card looks: 3 hammers and 0 replays show the hammer,
// 0 and 3 the replay, and an entry with both would show the hammer. Both numbers reach the
// component either way.
void AddOffer(Node& shelf, int hammers, int replays, int price) {
    auto& offer = Card(shelf, "Offer", At(0, 0, kOfferSize.x, kOfferSize.y)).Add<UIBoosterItem>();
    offer.m_hammerNumber = hammers;
    offer.m_resetNumber = replays;
    offer.m_price = price;
    Label(offer, hammers > 0 ? "MENU_BOOSTER_HAMMER_TEXT" : "MENU_BOOSTER_REPLAY_TEXT",
          Body(44).Colored(palette::kPurple), TopBand(48, 58, 20));
    Glow(offer, Top(0, 180, 280));
    Picture(offer, BoosterIcon(hammers > 0), Top(0, 180, 200));
    offer.m_numberText = Plate(offer, "Number", {}, Top(120, 240, 100, 76)).label;
    offer.m_priceText =
        TextButton(offer, "BoostersButton", {}, Hue::Gold, Bottom(0, 80, 340, 110), "icons/coin").label;
}

void AddWallet(Node& dialog, std::string button, Currency currency, float x) {
    CashCounter(PictureButton(dialog, std::move(button), {}, Top(x, 180, 380, 84)).face, "Balance", currency,
                Fill());
}

// The same flag picks the icon and tells BoosterText which stock it shows, so the two cannot
// disagree.
void AddStock(Node& dialog, bool isHammer, float x) {
    const CounterParts counter = Counter(dialog, "Stock", BoosterIcon(isHammer), Top(x, 292, 190, 84));
    auto& stock = counter.node.Add<BoosterText>();
    stock.m_text = counter.label;
    stock.m_isHammer = isHammer;
}

}  // namespace

void AddBoosterShopPage(Node& pages) {
    auto& page = Page<UIBuyBoosters>(pages);
    constexpr Vec2 kDialogSize{1000, 1380};
    Node& dialog = Dialog(page, "MENU_BOOSTER_TITLE", kDialogSize, "BackButton").node;
    AddWallet(dialog, "PearlButton", Currency::Pearl, -220);
    AddWallet(dialog, "AmberButton", Currency::Amber, 230);
    const CounterParts coins = Counter(dialog, "Coins", "icons/coin", Top(-220, 292, 380, 84));
    coins.node.Add<CoinText>().m_text = coins.label;
    // The two places lie 220 apart and a counter is 190 wide, which leaves 30 between them.
    AddStock(dialog, true, 115);
    AddStock(dialog, false, 335);

    // Two columns of 410 take 820 of the well's 880; wider cards need a wider well.
    Node& shelf = Grid(Well(dialog, "Shelf", Top(0, 826, 880, 920)), "Offers", {kOfferSize, 2}, Fill(22));
    for (const auto& offer : Tuning("boosters").at("shop"))
        AddOffer(shelf, offer.at("hammers"), offer.at("replays"), offer.at("price"));
    page.m_popupText = PageToast(page, BelowDialog(kDialogSize));
}

}  // namespace vidovaro::content
