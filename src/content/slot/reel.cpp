/*
 * Builds a slot reel: a clipped window with a strip of places behind it, as many as there are
 * symbols. Each place holds the pictures of all symbols on one spot, so it can change its symbol
 * by switching pictures.
 */
#include "content/slot/reel.h"

#include <array>

#include "content/kit/kit.h"
#include "engine/graphics/clip_rect.h"
#include "game/slot/spin_slot_ui.h"

namespace vidovaro::content {
namespace {

constexpr float kSymbolSize = 190;
/// In the order of SlotSymbol.
constexpr std::array<const char*, kSlotSymbolCount> kSymbolSprites{
    "icons/coin",      "icons/attack", "icons/pearl", "icons/shield",
    "icons/money_bag", "icons/raid",   "icons/amber", "icons/chips"};

SlotItem& SymbolPicture(Parent parent, SlotSymbol kind, const char* sprite) {
    auto& item = Group(parent, std::string(NameOf(kind)), At(0, 0)).Add<SlotItem>();
    item.m_item = kind;
    item.m_image = Picture(item, "Symbol", sprite, At(0, 0, kSymbolSize));
    item.m_glow = Picture(item, "Glow", "", At(0, 0, kSymbolSize));
    // Additive drawing lets the glow brighten the symbol beneath it instead of covering it.
    item.m_glow->additive = true;
    return item;
}

}  // namespace

SlotSpinItem& ReelPlace(Parent strip) {
    auto& place = Group(strip, "Place", At(0, 0)).Add<SlotSpinItem>();
    // The position in the array becomes the symbol, so a path out of order would show the wrong
    // picture for a result.
    for (int kind = 0; const char* sprite : kSymbolSprites)
        place.m_items.emplace_back(SymbolPicture(place, static_cast<SlotSymbol>(kind++), sprite));
    return place;
}

SpinSlotEntity& Reel(Parent parent, const Place& place) {
    auto& reel = Group(parent, "Reel", place).Add<SpinSlotUI>();
    reel.Owner().Add<ClipRect>();
    reel.m_holder = Group(reel, "Strip", At(0, 0));
    for (int i = 0; i < kSlotSymbolCount; ++i) reel.m_spinHolderItems.emplace_back(ReelPlace(*reel.m_holder));
    return reel;
}

}  // namespace vidovaro::content
