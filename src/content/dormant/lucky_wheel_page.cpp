/*
 * Lays out the lucky wheel page: the wheel with its sectors and hints, the row of keys with a
 * refill clock, the video offer and the counters. DeferredPage postpones all of it until the page
 * is first shown. Each step makes a component, stores it in the page and then fills its fields.
 * Parts added later lie in front, so the order of the steps is also the order of the layers.
 */
#include "content/dormant/lucky_wheel_page.h"

#include "content/dormant/deferred_page.h"
#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "framework/localisation/localizer.h"
#include "game/dormant/wheel/lucky_wheel.h"
#include "game/dormant/wheel/spin_key_handler.h"
#include "game/dormant/wheel/ui_lucky_spin.h"
#include "game/player/game_user_data.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro::content {
namespace {

// The wheel and the video offer share this height, so the offer opens over the middle of the
// wheel.
constexpr float kWheelY = 70;
constexpr Color kSignColor = Color::Hex(0x2A1857);

// Medium and big coins share a picture, so the icon alone does not tell those two sectors apart.
std::map<SectorIcon, Sprite> SectorSprites() {
    using enum SectorIcon;
    return {{SmallCoins, Sprite::Load("icons/coin")}, {MediumCoins, Sprite::Load("icons/coins")},
            {BigCoins, Sprite::Load("icons/coins")},  {HugeCoins, Sprite::Load("icons/money_bag")},
            {Pearl, Sprite::Load("icons/pearl")},     {Amber, Sprite::Load("icons/amber")},
            {FreeSpins, Sprite::Load("icons/key")},   {BadLuck, Sprite::Load("wheel/bad_luck")}};
}

// The sector's node sits at the centre of the face, and its holder hangs 322 above that point.
// Turning the node therefore carries the holder round the wheel. Sector 0 is not turned and stands
// at the top, in line with the pointer; sector 2 is turned by -2 * kSectorDegrees.
SpinItem& AddSector(Node& face, int index) {
    auto& sector = Group(face, "Sector", At(0, 0))
                       .SetRotation(-kSectorDegrees * static_cast<float>(index))
                       .Add<SpinItem>();
    Node& holder = Group(sector, "Holder", At(0, 322));
    // Goes in before the icon, so that its glow lies behind.
    Node& highlight = Group(holder, "Highlight");
    Glow(highlight, At(0, 0, 340), kWhite);
    Picture(highlight, "kit/plate", At(0, -140, 210, 56));
    sector.m_text = Label(highlight, "Reward", {}, Heading(32).OneLine(), At(0, -140, 186, 46));
    sector.m_holder = holder;
    sector.m_icon = Picture(holder, "Icon", "", At(0, 12));
    sector.m_icon->Owner().SetScale(0.72f);
    sector.m_text2 = Label(holder, "Amount", {}, Heading(46).OneLine(), At(0, -76, 112, 60));
    return sector;
}

/// The sign on the wheel's stand shows stars while no hint covers them.
void AddHints(LuckyWheel& wheel) {
    // The stars are added first, because a hint covers them only by lying in front.
    Node& sign = Group(wheel, "Sign", At(0, -589, 540, 80));
    for (const float x : {-90.0f, 0.0f, 90.0f}) Picture(sign, "icons/star", At(x, 0, 64));
    // The return type is written out because plain deduction would drop the reference and try to
    // return a Node by value. The hints all fill the sign, so the last one added hides the others
    // if several are shown.
    const auto hint = [&sign](const char* name, const Words& words) -> Node& {
        Image& ground = Shape(sign, name, kSignColor, Fill());
        Label(ground, words, Heading(52).OneLine(), Fill());
        return ground.Owner();
    };
    wheel.m_holdToSpinText = hint("HoldToSpin", "MENU_WHEEL_HOLD_TEXT");
    wheel.m_releaseToStopText = hint("ReleaseToStop", "MENU_WHEEL_RELEASE_TEXT");
    wheel.m_outOfKeyText = hint("OutOfKeys", "MENU_WHEEL_NO_KEYS_TEXT");
}

// The sectors are children of the face, so turning the face turns them too. The stand, rim, hub
// and pointer are its siblings and stay still. The hub and pointer come after the face so that
// they lie over it.
void AddWheel(UILuckySpin& page) {
    auto& wheel = Group(page, "Wheel", At(0, kWheelY)).Add<LuckyWheel>();
    page.m_luckyWheel = wheel;
    Glow(wheel, At(0, 0, 1400), palette::kPurple);
    Picture(wheel, "wheel/stand", At(0, -545));
    Picture(wheel, "wheel/rim", At(0, 0));
    Node& face = Picture(wheel, "Face", "wheel/face", At(0, 0)).Owner();
    wheel.m_wheel = face;
    for (int index = 0; index < kWheelSectors; ++index) wheel.m_items.emplace_back(AddSector(face, index));
    wheel.m_sprites = SectorSprites();
    Picture(wheel, "wheel/hub", At(0, 0, 190));
    Picture(wheel, "wheel/pointer", At(0, 490));
    AddHints(wheel);
}

// The faded key lies under the full one and is inset by 14 against 10, so the full key covers it.
// Hiding m_fillKey uncovers the empty socket.
SpinKey& AddKey(Node& row) {
    Node& socket = Well(row, "Key", At(0, 0, 124), Tone::Dark);
    Picture(socket, "Empty", "icons/key", Fill(14)).color = palette::kNight.WithAlpha(0.55f);
    auto& key = socket.Add<SpinKey>();
    key.m_fillKey = Picture(socket, "Fill", "icons/key", Fill(10)).Owner();
    return key;
}

// One constant, kMaxSpinKeys, sets the columns, the number of keys and both texts, so they cannot
// disagree.
void AddKeys(UILuckySpin& page) {
    auto& keys = Group(page, "Keys").Add<SpinKeyHandler>();
    page.m_spinKeyHandler = keys;
    Node& tray = Card(keys, "Tray", At(0, -715, 760, 180), CardTone::Purple);
    Node& row = Grid(tray, "Row", {{124, 124}, TavrosiGameUserData::kMaxSpinKeys}, Top(0, 82, 720, 124));
    for (int key = 0; key < TavrosiGameUserData::kMaxSpinKeys; ++key) keys.m_keys.emplace_back(AddKey(row));
    Label(keys, Verbatim(Localised("MENU_WHEEL_KEYS_FORMAT", TavrosiGameUserData::kMaxSpinKeys)), Note(34),
          At(0, -860, 900, 50));

    // Has the same place and size as the tray and is added after it, so the tray is covered while
    // the clock is shown. Move both together.
    Node& clock = Card(keys, "Clock", At(0, -715, 760, 180), CardTone::Purple);
    Label(clock, Verbatim(Localised("MENU_WHEEL_REFILL_FORMAT", TavrosiGameUserData::kMaxSpinKeys)),
          Heading(42), Top(0, 46, 680, 56));
    const MeterParts meter = Meter(clock, "Meter", Top(0, 112, 680, 60), MeterTone::Gold);
    keys.m_timerHolder = clock;
    keys.m_timerMeter = meter.fill;
    keys.m_timerText = meter.label;
}

void AddVideoOffer(UILuckySpin& page) {
    Node& offer = Panel(page, "SpinAgain", At(0, kWheelY, 700, 480));
    PopIn(offer);
    Label(offer, "MENU_WHEEL_VIDEO_TEXT", Body(44), Top(0, 120, 580, 120));
    const auto watch = VideoButton(offer, "SpinWithAdButton", "MB_WATCH", Top(0, 262, 440, 130));
    LinkButton(offer, "NoThanksButton", "MENU_REWARD_DECLINE_TEXT", Body(38), Top(0, 378, 360, 70));
    page.m_spinAgainHolder = offer;
    // GetOrAdd takes the behaviour the button may already have, so that it does not end up with
    // two.
    page.m_spinAgainButton = watch.node.GetOrAdd<VideoAdButtonBehavior>();
}

void AddCounters(UILuckySpin& page) {
    // A counter 84 high and centred 56 below the header leaves 56 - 42 = 14 free above it.
    constexpr float kDown = kHeaderHeight + 56;
    page.m_coinHandler = CoinCounter(page, "Coins", Top(-310, kDown, 350, 84));
    page.m_ppHandler = CashCounter(page, "Pearls", Currency::Pearl, Top(55, kDown, 270, 84)).handler;
    CashCounter(page, "Amber", Currency::Amber, Top(380, kDown, 270, 84));
}

// The offer has to follow the wheel in order to cover it. The header and the counters come last,
// in front of both.
void LayOutLuckyWheel(UILuckySpin& page) {
    AddWheel(page);
    AddKeys(page);
    AddVideoOffer(page);
    Header(page, "MENU_WHEEL_TITLE", "BackButton");
    AddCounters(page);
}

}  // namespace

void AddLuckyWheelPage(Node& pages) {
    DeferredPage(pages, Backing::Backdrop, LayOutLuckyWheel);
}

}  // namespace vidovaro::content
