/*
 * Builds the dialog that offers chips for a video, and hands the page its price text, which starts
 * empty, and the ad behaviour of its watch button.
 */
#include "content/slot/more_chips_page.h"

#include "content/kit/kit.h"
#include "game/chips/ui_get_more_chips.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro::content {

void AddMoreChipsPage(Node& pages) {
    auto& page = Page<UIGetMoreChips>(pages);
    Node& dialog = Dialog(page, "MENU_OUT_OF_CHIPS_TITLE", {880, 1060}).node;
    Glow(dialog, At(0, 200, 560));
    Picture(dialog, "icons/chips", At(0, 210, 320));
    page.m_priceText = Label(dialog, "PriceText", {}, Amount(88), At(0, -20, 700, 116));
    Label(dialog, "MENU_OUT_OF_CHIPS_TEXT", Body(38), At(0, -170, 740, 160));
    // GetOrAdd reuses the behaviour if the button already has one, so there are never two on it.
    page.m_watchAdsButton = VideoButton(dialog, "WatchAdsButton", "MB_WATCH", Bottom(0, 160, 460, 140))
                                .node.GetOrAdd<VideoAdButtonBehavior>();
}

}  // namespace vidovaro::content
