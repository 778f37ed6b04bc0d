/*
 * Builds the pages any part of the game may call on: the message box, the text popup and the
 * rating page, as well as the canvas for toasts and the waiting icon. Each function lays out the
 * widgets and stores the ones that change in the page's fields. Optional parts are built along
 * with the rest but start hidden, so showing them later needs no layout.
 */
#include "content/stock/stock_pages.h"

#include "content/kit/kit.h"
#include "engine/graphics/canvas.h"
#include "framework/feedback/popup_text.h"
#include "framework/layout/zup_text.h"
#include "framework/pages/message_box.h"
#include "framework/pages/text_popup_menu.h"
#include "framework/rating/rate_popup.h"

namespace vidovaro::content {
namespace {

constexpr int kRatingStars = 5;

void AddMessageBox(Node& pages) {
    auto& page = Page<UIZupMessageBox>(pages);
    // Relies on Page having made a child named DarkPanel, as the result is used without a check.
    Clickable(*page.Owner().FindChild("DarkPanel"));
    const DialogParts dialog = Dialog(page, "MENU_NOTICE_TITLE", {900, 680}, "");
    page.m_titleText = Wrapped(dialog.title);
    page.m_messageText =
        Wrapped(Label(dialog, "Message", "MENU_NO_NEWS_TEXT", Body(50), Fill(80, 265, 80, 150)));

    // The button's text below is set to match this value, so the two have to change together.
    page.m_primary = MB::OK;
    page.m_primaryButton =
        TextButton(dialog, "PrimaryButton", "MB_OK", Hue::Gold, Bottom(0, 22, 360, 140)).node;
    // The two extra buttons start hidden and without text, which leaves a plain box with OK alone.
    // They stand side by side above it: 360 wide and 195 to either side of the middle, so 30
    // apart.
    const auto secondary = TextButton(dialog, "SecondaryButton", {}, Hue::Green, Bottom(-195, 185, 360, 140));
    const auto tertiary = TextButton(dialog, "TertiaryButton", {}, Hue::Red, Bottom(195, 185, 360, 140));
    page.m_secondaryButton = secondary.node.SetActive(false);
    page.m_secondaryText = Wrapped(secondary.label);
    page.m_tertiaryButton = tertiary.node.SetActive(false);
    page.m_tertiaryText = Wrapped(tertiary.label);
}

void AddTextPopup(Node& pages) {
    auto& page = Page<UITextPopupMenu>(pages);
    Node& dialog = Dialog(page, "MENU_NOTICE_TITLE", {860, 640}, "").node;
    Node& well = Well(dialog, "Message", Fill(70, 250, 70, 150));
    page.m_popupText = Wrapped(Label(well, "MENU_NO_NEWS_TEXT", Body(52), Fill(30)));
    page.m_buttonText =
        Wrapped(TextButton(dialog, "GotItButton", "MB_OK", Hue::Green, Bottom(0, 155, 400, 140)).label);

    // Shares the well with the message text and stays hidden unless the popup is to explain the
    // star rule.
    Node& rule = Group(well, "CrownRule").SetActive(false);
    Picture(rule, "kit/star_fill", Left(110, 0, 150));
    Label(rule, "MENU_STAR_RULE_TEXT", Body().Left(), Fill(210, 24, 24, 24));
    page.m_crownRule = rule;
}

RateStar& AddRateStar(Node& row, int index) {
    // Centres the row: with five stars, index 0 is -2 from the middle and lands at -292, index 2
    // at 0 and index 4 at 292. Dividing by 2.0f keeps the half step that an even number of stars
    // would need.
    const float fromMiddle = static_cast<float>(index) - (kRatingStars - 1) / 2.0f;
    const auto button = PictureButton(row, "StarButton1", "kit/star_socket", At(fromMiddle * 146, 0, 132));
    // The value grows by 0.06 a star, from 0.15 to 0.39, so the stars do not all pop in alike.
    PopIn(button, 0.15f + 0.06f * static_cast<float>(index));
    auto& star = button.node.Add<RateStar>();
    // All the star nodes have the same name, so this index is what tells them apart.
    star.m_index = index;
    star.m_fillStar = Picture(button.face, "Fill", "kit/star_fill", Fill());
    return star;
}

}  // namespace

void LayOutRateStars(RateStarsPage& page) {
    Node& dialog = Dialog(page, "MENU_RATE_TITLE", {920, 800}).node;
    Label(dialog, "MENU_RATE_QUESTION_TEXT", Body(50), Top(0, 215, 760, 140));
    Node& row = Well(dialog, "Stars", At(0, -10, 780, 200));
    for (int index = 0; index < kRatingStars; ++index) page.m_stars.emplace_back(AddRateStar(row, index));

    // The button covers the hint once a star is chosen.
    Label(dialog, "MENU_RATE_HINT_TEXT", Body(38), Bottom(0, 182, 380, 60));
    page.m_submitButton =
        TextButton(dialog, "RateButton", "MB_RATE", Hue::Green, Bottom(0, 172, 440, 140)).node;
    PopIn(*page.m_submitButton);
}

void AddStockPages(Node& pages) {
    AddMessageBox(pages);
    AddTextPopup(pages);
    // The layout takes any RateStarsPage and does not make the page itself, so another page of
    // that kind can use it too.
    LayOutRateStars(Page<TavrosiRatePopup>(pages));
}

Node& BuildPopUpCanvas(Node& parent) {
    Node& node = Group(parent, "PopUpCanvas");
    // One above the topmost order of the pages, so that toasts and the waiting icon show over
    // every page.
    node.Add<Canvas>(TavrosiUIPage::kTopmostOrder + 1);
    auto& popUp = node.Add<UIPopUp>();
    LayOutToast(popUp);
    // Over a page that fills the screen, its cards lie from beneath the header down to the bottom edge.
    popUp.m_overHeader = Group(node, "OverHeader", OverHeader());

    Node& waiting = Picture(node, "WaitingIcon", "kit/toast", At(0, 0, 240, 248)).Owner();
    Spinner(waiting, "Spinner", At(0, 4, 160));
    popUp.m_waitingIcon = waiting.SetActive(false);
    return node;
}

}  // namespace vidovaro::content
