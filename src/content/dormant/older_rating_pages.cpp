/*
 * Adds two rating pages: the star page takes its layout from the stock pages, and the plain menu
 * is laid out here.
 */
#include "content/dormant/older_rating_pages.h"

#include "content/kit/kit.h"
#include "content/stock/stock_pages.h"
#include "framework/dormant/older_rating.h"
#include "sdk/ads/merge_ads_handler.h"

namespace vidovaro::content {
namespace {

void AddRateMenu(Node& pages) {
    auto& page = Page<UIZupRateMenu>(pages);
    // The panel is found by name and used unchecked, so Page has to have made a child called
    // "DarkPanel".
    Clickable(*page.Owner().FindChild("DarkPanel"));
    // Looks for the ads handler at each call, and does nothing while there is none.
    page.m_skipNextInterstitial = [] {
        if (auto* ads = MergeAdsHandler::Instance()) ads->IgnoreInterstitial = true;
    };
    Node& dialog = Dialog(page, "MENU_RATE_TITLE", {880, 860}, "BackButton").node;
    Glow(dialog, Top(0, 290, 400));
    Picture(dialog, "icons/star", Top(0, 290, 230));
    Label(dialog, "MENU_RATE_QUESTION_TEXT", Body(48), At(0, -90, 720, 140));
    TextButton(dialog, "MainMenuButton", "MB_LATER", Hue::Purple, Bottom(-190, 155, 350, 140));
    TextButton(dialog, "RateButton", "MB_RATE", Hue::Green, Bottom(190, 155, 350, 140));
}

}  // namespace

void AddOlderRatingPages(Node& pages) {
    LayOutRateStars(Page<UIZupRatePopup>(pages));
    AddRateMenu(pages);
}

}  // namespace vidovaro::content
