/*
 * Builds the popup that presents a cash prize: a darkened stage with a picture and an amount for
 * each of two currencies, a banner, buttons and two counters. LayOutCashPopup calls the other
 * functions in turn and stores the nodes, labels and handlers they create in the page's `m_`
 * fields, through which the page reaches them later. Several pieces lie over one another on
 * purpose, as alternatives for the page to choose from by their holders. Everything hangs from the
 * stage except the counters, which belong to the page itself.
 */
#include "content/popups/reward_popups.h"

#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "content/popups/win_banner.h"
#include "engine/graphics/clip_rect.h"
#include "framework/effects/effects_on_enable.h"
#include "prizes/collect/ui_light_effect.h"
#include "prizes/counters/currency_remaining.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro::content {
namespace {

constexpr float kStageDarkness = 0.86f;
// Heights from the centre of the stage, growing upward, so the amount at -215 lies beneath the
// picture at 150.
constexpr float kPrizeY = 150;
constexpr float kAmountY = -215;

// The window clips its contents, so the tilted bar of light shows only where it crosses the
// button's face.
void AddLightSweep(const LabelledButtonParts& button) {
    Node& window = Group(button.face, "Shine", Fill(34, 26, 34, 10));
    window.Add<ClipRect>();
    Node& light = Shape(window, "Light", kWhite.WithAlpha(0.35f), At(0, 0, 56, 240)).Owner().SetRotation(-22);
    // On a face 540 wide the window is 540 - 68 = 472 wide and ends 236 from its centre. At -360
    // and 360 even the tilted bar is wholly outside it, so the light never appears or vanishes in
    // mid-button. A wider button needs a wider range.
    light.Add<UILightEffect>().m_range = {-360, 360};
}

// Returns the holder rather than the button, as that is what the page keeps in order to show or
// hide the choice.
Node& PlainCollectButton(Parent parent, std::string holderName, const Words& words) {
    Node& holder = Group(parent, std::move(holderName));
    const auto button = TextButton(holder, "CollectButton", words, Hue::Green, MainButtonPlace());
    AddLightSweep(button);
    PopIn(button);
    return holder;
}

CurrencyRemainingHandler& RemainingBar(Parent parent) {
    // The handler sits on the outer node and the visible parts under "Holder", so the bar can be
    // hidden without deactivating the handler's own node.
    auto& bar = Group(parent, "Remaining", At(0, -400, 800, 140)).Add<CurrencyRemainingHandler>();
    Node& holder = Group(bar, "Holder");
    const MeterParts meter = Meter(holder, "Meter", At(-20, -30, 660, 60), MeterTone::Gold);
    Picture(holder, "icons/gift", At(320, -24, 104));
    bar.m_holder = holder;
    bar.m_text = Label(holder, "RemainingText", {}, Heading(40).OneLine(), At(0, 48, 800, 56));
    bar.m_meter = meter.fill;
    bar.m_percentageText = meter.label;
    return bar;
}

/// The offer of extra Amber for a second video, and what follows it. The popup keeps the offer hidden.
void AddExtraAmber(UIPPAdd& page, Node& stage, Node& controls, const CashLook& look) {
    // An alternative to the single prizes, with both currencies side by side. It sits a little
    // tighter: pictures at 150 - 40 = 110 and amounts at -215 + 30 = -185.
    Node& both = Group(stage, "Both");
    Picture(both, look.pearlPicture, At(-245, kPrizeY - 40, 480));
    Picture(both, look.amberPicture, At(245, kPrizeY - 40, 480));
    page.m_bothHolder = both;
    page.m_ppPlusText2 = Label(both, "PearlText", {}, Amount(88), At(-245, kAmountY + 30, 460, 120));
    page.m_amPlusText2 = Label(both, "AmberText", {}, Amount(88), At(245, kAmountY + 30, 460, 120));
    WithSymbolOf(look.pearlSide, *page.m_ppPlusText2);
    WithSymbolOf(look.amberSide, *page.m_amPlusText2);

    // Raising the group by 180 puts its button at -610 + 180 = -430, which clears the main button
    // at -610 by 20.
    Node& offer = Group(controls, "ExtraAmber", At(0, 180, 1080, 1920));
    page.m_collectWithAdWithAmberHolder = offer;
    page.m_getAMWithAdBehavior = WobblingVideoButton(offer, "GetAMWithAdButton", "MENU_MORE_AMBER_TEXT");
    // Hangs from the controls and not from the offer, so it can show while the offer is hidden. It
    // shares its place with the other main collect buttons, so one of them at a time should be
    // active.
    page.m_collectWithAdAllHolder = PlainCollectButton(controls, "CollectAll", "MENU_COLLECT_BOTH_TEXT");
}

}  // namespace

Node& CelebrationStage(Parent page) {
    // The page must already have a "DarkPanel" with an Image. Only the alpha changes, so the panel
    // keeps its colour.
    page->FindChild("DarkPanel")->Get<Image>()->color.a = kStageDarkness;
    Node& stage = Group(page, "Holder");
    Picture(stage, "Halo", "kit/glow", At(0, kPrizeY, 1200)).color = palette::kPurple;
    Glow(stage, At(0, kPrizeY, 1250)).additive = true;
    stage.Add<EffectsOnEnable>().m_effects = {AddConfetti(stage)};
    return stage;
}

Labelled Prize(Parent stage, std::string name, std::string_view picture) {
    Node& node = Group(stage, std::move(name));
    Node& pile = Picture(node, picture, At(0, kPrizeY, 680, 595)).Owner();
    // The pop and the twinkles belong to the picture's own node, so the amount beneath does not
    // scale along.
    PopIn(pile);
    pile.Add<EffectsOnEnable>().m_effects = {AddTwinkleLoop(pile, {560, 440})};
    return {node, Label(node, "AmountText", {}, Amount(128), At(0, kAmountY, 900, 170))};
}

Place MainButtonPlace() {
    return At(0, -610, 540, 160);
}

Node& DeclineButton(Parent parent, std::string name, const Words& words) {
    return LinkButton(parent, std::move(name), words, Note(44), At(0, -775, 460, 90)).node;
}

VideoAdButtonBehavior& WobblingVideoButton(Parent parent, std::string name, const Words& words) {
    const auto button = VideoButton(parent, std::move(name), words, MainButtonPlace());
    AddLightSweep(button);
    PopIn(button);
    // Yields the button's existing behaviour if it has one, so there is never a second on the same
    // node.
    return button.node.GetOrAdd<VideoAdButtonBehavior>();
}

void AddCollectButtons(CashPopup& page, Parent parent) {
    page.m_collectHolder = PlainCollectButton(parent, "Collect", "MENU_REWARD_COLLECT_TEXT");
    Node& withVideo = Group(parent, "CollectWithAd");
    page.m_collectWithAdHolder = withVideo;
    page.m_collectWithAdBehavior =
        WobblingVideoButton(withVideo, "CollectWithAdButton", "MENU_REWARD_COLLECT_TEXT");
    page.m_noThanksButton = DeclineButton(parent, "NoThanksButton", "MENU_REWARD_DECLINE_TEXT");
}

void AddCashCounters(CashPopup& page, const CashLook& look) {
    // The counters hang from the page, so hiding the stage leaves them in view for the flying
    // icons to land on.
    page.m_ppHandler = CashCounter(page, "PearlCounter", look.pearlSide, Top(-290, 80, 330, 84)).handler;
    page.m_amHandler = CashCounter(page, "AmberCounter", look.amberSide, Top(320, 80, 330, 84)).handler;
}

void LayOutCashPopup(UIPPAdd& page, const CashLook& look) {
    Node& stage = CelebrationStage(page);
    // Both prizes take the same spot in the middle. The page gets each node as a holder of its
    // own, so that it can show one and hide the other.
    const Labelled pearls = Prize(stage, "Pearls", look.pearlPicture);
    const Labelled amber = Prize(stage, "Amber", look.amberPicture);
    page.m_holder = stage;
    page.m_ppHolder = pearls.node;
    page.m_ppPlusText = WithSymbolOf(look.pearlSide, pearls.label);
    page.m_amHolder = amber.node;
    page.m_amPlusText = WithSymbolOf(look.amberSide, amber.label);
    page.m_bigWinBanner = WinBanner(stage, At(0, 600, 940, 400));

    Node& controls = Group(stage, "Controls");
    page.m_uiHolder = controls;
    page.m_currencyRemaining = RemainingBar(controls);
    AddCollectButtons(page, controls);
    AddExtraAmber(page, stage, controls, look);
    AddCashCounters(page, look);
}

void AddCashPopup(Node& pages) {
    // The empty braces take CashLook's defaults: Pearl and Amber with their pile pictures.
    LayOutCashPopup(Page<UIPPAdd>(pages), {});
}

}  // namespace vidovaro::content
