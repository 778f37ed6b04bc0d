/*
 * Builds the counters for cash and coins and the icons that fly to them. Both counter builders
 * join three pieces: the counter's plate, a text component on it, and a flying-icon handler hung
 * on the plate's symbol, which gets the text component through m_text. IconOf maps a currency to
 * its picture for the counters and for symbols inside labels.
 */
#include "content/popups/collect_parts.h"

#include "content/effects/effects.h"
#include "engine/graphics/canvas.h"
#include "framework/feedback/ui_vornel_diamond.h"
#include "framework/pages/ui_page.h"
#include "game/hud/coin_text.h"

namespace vidovaro::content {
namespace {

constexpr size_t kCaratSprite = 11;
constexpr float kFlyingIconSize = 96;
// Stays 1000 below the topmost order, so that what is drawn at kTopmostOrder covers the flying
// icons.
constexpr int kFlyingIconOrder = TavrosiUIPage::kTopmostOrder - 1000;

}  // namespace

std::string IconOf(Currency currency) {
    switch (currency) {
        case Currency::Pearl: return "icons/pearl";
        case Currency::Amber: return "icons/amber";
        case Currency::Diamond: return "icons/diamond";
        case Currency::Gold: return "icons/gold";
        // Coin shares this branch with currencies that have no case of their own, so a newly added
        // one shows a coin until it gets a case.
        default: return "icons/coin";
    }
}

Text& WithSymbolOf(Currency currency, Text& label) {
    // Fills slots 0 to 11 with the same symbol, hence the + 1, so that index 11 is valid and lower
    // indices show the same picture. assign also drops the sprites the label had before.
    label.sprites.assign(kCaratSprite + 1, Sprite::Load(IconOf(currency)));
    return label;
}

UIGivePPHandler& FlyingIconsTo(Parent target, std::string sprite) {
    Node& marker = Group(target, "FlyingIcons", At(0, 0));
    marker.Add<Canvas>(kFlyingIconOrder);
    auto& handler = marker.Add<UIGivePPHandler>();
    handler.m_diamondWorldMarker = marker;
    handler.m_effect = AddSparkleBurst(marker);
    // The handler stores this function and can call it after FlyingIconsTo has returned, so it
    // owns its copy of the sprite name; a reference to the parameter would dangle.
    handler.m_iconTemplate = [sprite = std::move(sprite)](Node& parent) -> Node& {
        Image& image = Picture(parent, "Icon", sprite, At(0, 0, kFlyingIconSize));
        image.nearestSampling = true;
        Node& icon = image.Owner();
        icon.Add<UIVornelDiamond>();
        return icon;
    };
    return handler;
}

CashCounterParts CashCounter(Parent parent, std::string name, Currency currency, const Place& place) {
    const CounterParts parts = Counter(parent, std::move(name), IconOf(currency), place);
    auto& counter = parts.node.Add<UIPPText>();
    counter.m_text = parts.label;
    counter.m_currency = currency;
    UIGivePPHandler& handler = FlyingIconsTo(parts.icon, IconOf(currency));
    handler.m_text = counter;
    return {parts.node, counter, handler};
}

UIGivePPHandler& CoinCounter(Parent parent, std::string name, const Place& place) {
    const CounterParts parts = Counter(parent, std::move(name), IconOf(Currency::Coin), place);
    auto& counter = parts.node.Add<CoinText>();
    counter.m_text = parts.label;
    UIGivePPHandler& handler = FlyingIconsTo(parts.icon, IconOf(Currency::Coin));
    handler.m_text = counter;
    return handler;
}

}  // namespace vidovaro::content
