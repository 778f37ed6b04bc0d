/*
 * Lays out two pages: a cover with a message, a spinner and a count, and a sample video page that
 * shows game tips beside a countdown and a progress meter. The code only creates nodes and hands
 * them to the page's fields; it starts no timer and picks no tip. Labels made without a text key
 * begin empty.
 */
#include "content/video/video_pages.h"

#include "content/kit/kit.h"
#include "sdk/ads/ui_showing_iad.h"
#include "services/sample_video.h"

namespace vidovaro::content {
namespace {

// The members point at string literals, which live as long as the program, so the table can be
// constexpr and no copies are needed.
struct Tip {
    const char* picture;
    const char* titleKey;
    const char* textKey;
};

// AddSampleVideo walks this table, so a new row becomes a new entry in m_tips, in the same order.
constexpr Tip kTips[] = {
    {"icons/chips", "MENU_TIP_SPIN_TITLE", "MENU_TIP_SPIN_TEXT"},
    {"icons/shield", "MENU_TIP_SHIELD_TITLE", "MENU_TIP_SHIELD_TEXT"},
    {"menu/upgrade", "MENU_TIP_UPGRADE_TITLE", "MENU_TIP_UPGRADE_TEXT"},
    {"icons/attack", "MENU_TIP_ATTACK_TITLE", "MENU_TIP_ATTACK_TEXT"},
    {"menu/quests", "MENU_TIP_QUESTS_TITLE", "MENU_TIP_QUESTS_TEXT"},
    {"icons/raid", "MENU_TIP_RAID_TITLE", "MENU_TIP_RAID_TEXT"},
    {"icons/chip", "MENU_TIP_CHIPS_TITLE", "MENU_TIP_CHIPS_TEXT"},
    {"menu/attack_record", "MENU_TIP_REVENGE_TITLE", "MENU_TIP_REVENGE_TEXT"},
};

// All tips are stacked in the same place on the card, so each starts inactive and one has to be
// switched on to be seen. The delays of 0, 0.1 and 0.2 bring in picture, title and text one after
// another.
Node& AddTip(Node& card, const Tip& tip) {
    Node& node = Group(card, "Tip").SetActive(false);
    Node& picture = Group(node, "Picture", Top(0, 470, 420));
    PopIn(picture);
    // The wiggle goes on the inner picture and the pop-in on its parent, so the two effects work
    // on different nodes.
    Wiggle(Picture(picture, tip.picture, Fill()));
    PopIn(Label(node, tip.titleKey, Amount(76), Bottom(0, 470, 780, 104)), 0.1f);
    PopIn(Label(node, tip.textKey, Heading(46), Bottom(0, 305, 760, 200)), 0.2f);
    return node;
}

void AddSampleVideo(Node& pages) {
    auto& page = Page<services::UISampleVideo>(pages, Backing::Backdrop);
    page.SetSortingOrder(TavrosiUIPage::kTopmostOrder);
    page.m_fSmoothDampTime = 0.06f;

    Plate(page, "SampleLabel", "MENU_SAMPLE_VIDEO_TEXT", TopLeft(250, 110, 400, 84));
    // The close button below has the same position and size, so the two overlap whenever both are
    // active.
    Image& countdown = Picture(page, "Countdown", "kit/round_purple", TopRight(110, 110, 124));
    page.m_countdown = countdown.Owner();
    page.m_countdownText = Label(countdown, {}, Heading(64).OneLine(), Fill(14, 24, 14, 12));
    page.m_closeButton = CloseButton(page, "CloseVideoButton", TopRight(110, 110, 124)).node;
    PopIn(*page.m_closeButton);

    Node& card = Dialog(page, "MENU_GAME_TIPS_TITLE", {920, 1300}, "", Tone::Dark).node;
    Glow(card, Top(0, 470, 720));
    for (const Tip& tip : kTips) page.m_tips.emplace_back(AddTip(card, tip));
    page.m_progress = Meter(card, "Progress", Bottom(0, 140, 720, 48), MeterTone::Gold).fill;
    Label(page, "MENU_SAMPLE_VIDEO_NOTE", Note(38), At(0, -750, 900, 110));
}

void AddInterstitialCover(Node& pages) {
    auto& page = Page<UIShowingIAd>(pages);
    Node& holder = Panel(page, "Holder", At(0, 0, 820, 520), Tone::Dark);
    page.m_holder = holder;
    page.m_showAdsText = Label(holder, "Message", {}, Heading(), Top(0, 150, 700, 140));
    // The spinner and the count share one centre, 190 above the holder's bottom, so the number
    // stands inside the ring.
    Spinner(holder, "Spinner", Bottom(0, 190, 190));
    page.m_countText = Label(holder, "Count", {}, Amount(80), Bottom(0, 190, 110));
}

}  // namespace

void AddVideoPages(Node& pages) {
    AddInterstitialCover(pages);
    AddSampleVideo(pages);
}

}  // namespace vidovaro::content
