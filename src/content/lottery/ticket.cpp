/*
 * Builds the lottery ticket and wires its parts into the page. AddTicket lays the odds, target,
 * new-ticket button, prize fields and scratch feedback onto one ticket picture. The target and the
 * prize fields share CoveredNumber, which puts an erasable cover over a number and returns the
 * component that refers to both. The page receives its references through m_targetNode,
 * m_newTicketHolder and m_prizeNodes. WinChanceSeal stands apart so that other dialogs can show
 * the same figure.
 */
#include "content/lottery/ticket.h"

#include "content/effects/layers.h"
#include "content/kit/kit.h"
#include "engine/particles/particle_system.h"
#include "framework/localisation/localizer.h"
#include "prizes/counters/currency_text.h"
#include "prizes/lottery/eraser_image.h"
#include "prizes/lottery/lottery_page.h"
#include "prizes/lottery/lottery_table.h"
#include "prizes/lottery/scratch_feedback.h"
#include "prizes/lottery/ticket.h"
#include "prizes/lottery/ticket_effects.h"
#include "prizes/lottery/ticket_nodes.h"

namespace vidovaro::content {
namespace {

// Sets the eraser's drawing size and also the area the crumbs come from, 44 * 0.7 = 30.8, so that
// a change here keeps the two in proportion.
constexpr float kBrushRadius = 44;
// Serves as the size of a field and as the cell of the grid. Three columns with gaps of 10 take 3
// * 276 + 2 * 10 = 848 of the grid's 860 width, and two rows take 2 * 280 + 10 = 570, its full
// height. Six fields therefore fit; a larger FieldCount would run past the area.
constexpr Vec2 kFieldSize{276, 280};
constexpr Color kBarColor = Color::Hex(0x9A6BF0);
constexpr Color kMatchColor = Color::Hex(0x7BE84F);

/// Rasterised once, however many surfaces it covers.
Sprite CoverArt(std::string_view name) {
    return Sprite::FromTexture(Texture::FromSprite(Sprite::Load(name)));
}

// Stacks its children from the bottom up: the number, the cover that hides it, then the flash.
// Swapping the first two would leave the number in plain sight.
TavrosiEraseLottNode& CoveredNumber(Parent parent, const Sprite& coverArt, const Place& place) {
    auto& number = Group(parent, "Number", place).Add<TavrosiEraseLottNode>();
    number.m_numberText =
        Label(number, "NumberText", {}, Body(124).Colored(palette::kPlum).OneLine(), At(0, 2, 200, 165));
    PopIn(*number.m_numberText).m_scaleAmp = 0.35f;

    Node& cover = Group(number, "Cover");
    auto& surface = cover.Add<EraserImage>();
    surface.imageCanvas = cover.Add<Image>(coverArt);
    // Alpha 0 makes the erase colour fully transparent, so scratching opens the cover onto the
    // number instead of painting over it.
    surface.eraseColor = kWhite.WithAlpha(0);
    surface.m_drawingSize = kBrushRadius;
    // Covered now, so that the page's cover is uploaded before the page first shows.
    surface.GetDrawTex();
    number.m_eraseHandler = surface;

    Image& flash = Picture(number, "Flash", "kit/glow", At(0, 0, 340));
    number.m_glow = flash.Owner().SetActive(false).Add<ItemGlow>();
    return number;
}

void AddTarget(TavrosiLottPage& page, Node& ticket) {
    Picture(ticket, "lottery/clam", Top(0, 352, 460, 390));
    auto& target = Group(ticket, "Target", Top(0, 345, 250)).Add<TavrosiLottNumberTargetNode>();
    PopIn(target);
    // Made before the ball, so that the 470-wide rays show from behind around the 250-wide target.
    Image& halo = Picture(target, "Halo", "kit/rays", At(0, 0, 470));
    halo.color = palette::kPaleGold;
    halo.Owner().Add<TavrosiLottGlowEffect>();
    target.m_selectFrame = halo.Owner();
    Picture(target, "lottery/ball", Fill());
    target.m_eraseNode = CoveredNumber(target, CoverArt("lottery/ball_cover"), Fill());
    Label(target, "MENU_LOTTERY_TARGET_TEXT", Heading(36).OneLine(), At(0, -156, 300, 50));
    page.m_targetNode = target;
}

void AddNewTicketButton(TavrosiLottPage& page, Node& ticket) {
    Node& holder = Group(ticket, "NewTicket", Top(0, 370));
    // PopIn drives the holder while Wiggle drives only the button's face, so the two animations do
    // not compete for one node. The page gets the holder, which carries the button and its caption
    // together.
    PopIn(holder);
    Wiggle(TextButton(holder, "LotteryNewTicketButton", "MENU_LOTTERY_NEW_TICKET_TEXT", Hue::Green,
                      At(0, 0, 400, 150))
               .face);
    Label(holder, "MENU_LOTTERY_ALWAYS_FREE_TEXT", Heading(36).OneLine(), At(0, -131, 320, 50));
    page.m_newTicketHolder = holder;
}

TavrosiLottPrizeNode& PrizeField(Node& fields, const Sprite& coverArt) {
    auto& field = Group(fields, "Field", At(0, 0, kFieldSize.x, kFieldSize.y)).Add<TavrosiLottPrizeNode>();
    Picture(field, "lottery/field", Fill());
    field.m_bar = Picture(field, "Bar", "lottery/prize_bar", Top(0, 234));
    field.m_bar->color = kBarColor;
    field.m_matchCol = kMatchColor;
    Picture(*field.m_bar, "icons/pearl", Left(48, 2, 60));
    field.m_prizeText = Label(*field.m_bar, "PrizeText", {}, Amount(48), At(26, 2, 176, 64));
    PopIn(*field.m_prizeText).m_scaleAmp = 0.6f;
    field.m_eraseNode = CoveredNumber(field, coverArt, Top(0, 102, 262, 190));

    // Takes the same rectangle as the covered number, so that the veil and cross lie on the
    // number, 7 to 197 from the top, and not on the prize bar centred at 234.
    Node& noMatch = Group(field, "NoMatch", Top(0, 102, 262, 190));
    Shape(noMatch, "Veil", palette::kCream.WithAlpha(0.55f), Fill(8));
    Picture(noMatch, "kit/cross", TopRight(40, 40, 56));
    noMatch.Add<TavrosiLottNoMatchAnim>();
    field.m_noMatchTick = noMatch;

    field.m_matchFrame = Picture(field, "Match", "lottery/match_frame", At(0, 4)).Owner();
    PopIn(*field.m_matchFrame);
    return field;
}

void AddPrizeFields(TavrosiLottPage& page, Node& ticket) {
    Node& fields = Grid(ticket, "Fields", {kFieldSize, 3, 10}, Top(0, 857, 860, 570));
    const Sprite coverArt = CoverArt("lottery/field_cover");
    for (int i = 0; i < LotteryTable::I().FieldCount(); ++i)
        page.m_prizeNodes.emplace_back(PrizeField(fields, coverArt));
}

void AddOdds(Node& ticket) {
    const LotteryTable& table = LotteryTable::I();
    // Compares the entries by m_bonus, so the list needs no particular order: bonuses of 50, 2000
    // and 300 would give 2000. The list must hold at least one entry, since std::ranges::max has
    // no result for an empty range.
    const int topPrize = std::ranges::max(table.GetList(), {}, &BonusProbability::m_bonus)->m_bonus;
    Node& offer = Group(ticket, "TopPrize", Top(-338, 330)).SetRotation(8);
    Picture(offer, "popups/pearl_pile", At(0, 66, 170));
    Label(offer, "MENU_LOTTERY_TOP_PRIZE_TEXT", Heading(34).OneLine(), At(0, -30, 240, 48));
    Label(offer, Verbatim(CurrencyText::DigitIntFormat3(topPrize)), Amount(62), At(0, -80, 240, 82));
    WinChanceSeal(ticket, Top(338, 318));

    Label(ticket, "MENU_LOTTERY_RULES_TEXT", Body(34).OneLine(), Top(0, 1203, 860, 46));
    Label(ticket, Verbatim(Localised("MENU_LOTTERY_TOP_ODDS_FORMAT", table.TicketsPerTopPrize())),
          Body(30).OneLine(), Top(0, 1249, 890, 42));
}

ParticleSettings FoilCrumbs() {
    ParticleSettings crumbs;
    crumbs.sprites = {"fx/paper"};
    crumbs.colors = {Color::Hex(0xF4F6FF), Color::Hex(0xC3C9E6), Color::Hex(0x8C92BD)};
    crumbs.maxParticles = 60;
    crumbs.area = Vec2{kBrushRadius * 0.7f};
    crumbs.lifetime = {0.3f, 0.55f};
    crumbs.speed = {80, 330};
    crumbs.gravity = 1700;
    crumbs.size = {6, 13};
    crumbs.rotation = {0, 360};
    crumbs.spin = {-500, 500};
    crumbs.colorOverLife = fx::FadeFrom(0.6f);
    return crumbs;
}

void AddFeedback(Node& ticket) {
    auto& feedback = ticket.Add<ScratchFeedback>();
    feedback.m_crumbs = Group(ticket, "Crumbs").Add<ParticleSystem>(FoilCrumbs());
    feedback.m_coin = Picture(ticket, "Coin", "icons/coin", At(0, 0, 116)).Owner().SetPivot({0.3f, 0.3f});
}

}  // namespace

Node& WinChanceSeal(Parent parent, const Place& place) {
    Node& seal = Group(parent, "WinChance", place).SetRotation(-8);
    Picture(seal, "kit/burst", At(0, 0, 240));
    // Rounds before the conversion to a whole number: a chance of 0.256 gives 25.6 and reads 26,
    // not 25. The ticket and the trial popup both get their figure from this line, so they agree.
    const int percent = Saturate(std::round(Ticket::kWinChance * 100));
    Label(seal, Verbatim(Localised("MENU_LOTTERY_CHANCE_FORMAT", percent)), Amount(66), At(0, 36, 160, 84));
    Label(seal, "MENU_LOTTERY_CHANCE_TEXT", Heading(30), At(0, -30, 170, 80));
    return seal;
}

void AddTicket(TavrosiLottPage& page, Parent parent, const Place& place) {
    Node& ticket = Picture(parent, "Ticket", "lottery/ticket", place).Owner();
    Ribbon(ticket, "MENU_LOTTERY_TICKET_TITLE", Top(0, 92, 740, 170));
    AddOdds(ticket);
    AddTarget(page, ticket);
    AddNewTicketButton(page, ticket);
    AddPrizeFields(page, ticket);
    // Comes last so that the crumbs and the coin lie over the fields being scratched.
    AddFeedback(ticket);
}

}  // namespace vidovaro::content
