/*
 * Lays out UIPPRedeem, UIAMRedeem and the requirement panel. UIPPRedeem gets four dialogs of the
 * same size, one each for pearls, amber, rules and tips, and keeps each in a field so that it can
 * be shown by itself. InfoDialog makes the frame for these and for the requirement panel.
 * UIAMRedeem takes its whole layout from the cash page.
 */
#include "content/dormant/redeem_info_pages.h"

#include "content/kit/kit.h"
#include "content/redeem/cash_page.h"
#include "content/redeem/redeem_parts.h"
#include "prizes/dormant/redeem_requirement_handler.h"
#include "prizes/dormant/ui_pp_redeem.h"
#include "prizes/redeem/package_entity.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro::content {
namespace {

constexpr Vec2 kSize{920, 1080};
const Place kMainButton = Bottom(0, 155, 460, 140);

// Callers have the space between the picture and the note for their own parts. The picture ends at
// 290 + 140 = 430 from the top, and the note starts at 1080 - 270 - 21 = 789. The pearl plate, for
// one, ends at 690 + 48 = 738.
Node& InfoDialog(Parent page, const char* title, std::string closeButton, std::string_view picture) {
    Node& dialog = Dialog(page, title, kSize, std::move(closeButton)).node;
    Glow(dialog, Top(0, 290, 380));
    Picture(dialog, picture, Top(0, 290, 280));
    InGameOnlyNote(dialog, BottomBand(270, 42, 60), Tone::Light);
    return dialog;
}

void AddPearlBar(UIPPRedeem& page) {
    Node& bar = InfoDialog(page, "MENU_PRIZES_TITLE", "ExitButton", "popups/pearl_pile");
    page.m_pearlBar = bar;
    page.m_needText = Label(bar, "Need", {}, Body(46), TopBand(540, 130, 80));
    page.m_needMoreText = Plate(bar, "NeedMore", {}, Top(0, 690, 680, 96)).label;
    RoundButton(bar, "InfoButton", "kit/info", Hue::Blue, BottomLeft(135, 155, 110));
    TextButton(bar, "CashOutButton", "MENU_REDEEM_BUTTON_TEXT", Hue::Gold, kMainButton);
}

void AddAmberBar(UIPPRedeem& page) {
    Node& bar = InfoDialog(page, "MENU_PRIZES_TITLE", "ExitButton", "popups/amber_pile");
    page.m_amberBar = bar;
    page.m_amberCurrCaratsText = Label(bar, "Balance", {}, Body(46).OneLine(), TopBand(540, 130, 80));
    page.m_amberTarget1Text = Counter(bar, "Target1", "prizes/chips_1", Top(-180, 690, 320, 96)).label;
    page.m_amberTarget2Text = Counter(bar, "Target2", "prizes/chips_2", Top(210, 690, 320, 96)).label;
    TextButton(bar, "NoThanksButton", "MB_OK", Hue::Green, kMainButton);
}

// The text is fixed, so only the bar is returned. The button names differ between the rules and
// the tips, which lets the page tell their presses apart.
Node& TextBar(UIPPRedeem& page, const char* title, const char* text, const char* closeButton,
              const char* okButton) {
    Node& bar = InfoDialog(page, title, closeButton, "prizes/coins_3");
    Label(bar, text, Body(40), TopBand(620, 300, 80));
    TextButton(bar, okButton, "MB_OK", Hue::Green, kMainButton);
    return bar;
}

}  // namespace

void AddRedeemInfoPages(Node& pages) {
    auto& page = Page<UIPPRedeem>(pages);
    AddPearlBar(page);
    AddAmberBar(page);
    page.m_ruleBar =
        TextBar(page, "MENU_PP_REDEEM_RULES_TITLE", "MENU_PP_REDEEM_RULES_TEXT", "", "RuleExitButton");
    page.m_tipsBar = TextBar(page, "MENU_PP_REDEEM_TIPS_TITLE", "MENU_PP_REDEEM_TIPS_TEXT", "TipsExitButton",
                             "TipsGotItButton");

    LayOutCashPage(Page<UIAMRedeem>(pages, Backing::Backdrop));
}

UIPPRedeemRequirementHandler& RequirementPanel(Parent page) {
    // The shade is hidden before the handler is added, so the handler does not wake with its
    // fields unset. The handler sits on the shade, so showing its node brings up the dialog as
    // well.
    auto& panel = Shade(page, "Requirements").SetActive(false).Add<UIPPRedeemRequirementHandler>();
    Node& dialog = InfoDialog(panel, "MENU_REQUIREMENT_TITLE", "RequirementExitButton", "prizes/coins_2");
    // The package sits on the dialog and gets only its price label here. The dialog's picture is
    // not linked to it.
    auto& item = dialog.Add<UIPPPackage>();
    item.m_targetText = Plate(dialog, "Price", {}, Top(0, 470, 320, 84)).label;
    panel.m_redeemPackage = item;

    Node& list = Card(dialog, "List", TopBand(650, 230, 70), CardTone::Purple);
    panel.m_req1Text = Label(list, {}, Heading(38).Left().OneLine(), TopBand(66, 76, 36));
    panel.m_req2Text = Label(list, {}, Heading(38).Left().OneLine(), TopBand(148, 76, 36));
    // The field needs the ad behaviour of a plain text button, so GetOrAdd supplies it if it is
    // not there yet.
    panel.m_gotoRedeemButton =
        TextButton(dialog, "GotoRedeemButton", "MENU_REDEEM_BUTTON_TEXT", Hue::Gold, kMainButton)
            .node.GetOrAdd<VideoAdButtonBehavior>();
    return panel;
}

}  // namespace vidovaro::content
