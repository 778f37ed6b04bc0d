#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/slot/slot_symbol.h"

namespace vidovaro {

class Image;

/// The picture of one kind of symbol.
class SlotItem : public Component {
public:
    SlotSymbol m_item = SlotSymbol::Invalid;
    Handle<Image> m_image;
    Handle<Image> m_glow;

    /// The symbol swells and sends out a bright copy of itself.
    void Glow();
    /// Ends the glow.
    void ResetMe();

private:
    Routine Flare();
};

/// A place on a reel's strip. It shows one of its SlotItems.
class SlotSpinItem : public Component {
public:
    using Item = SlotSymbol;

    /// One for each kind.
    std::vector<Handle<SlotItem>> m_items;
    /// The position among the places in play.
    int m_id = -1;
    /// Nearest the pay line.
    bool m_isCurrent = false;

    Item GetItem() const { return m_item; }
    void SetItem(Item kind);
    void Glow();
    bool IsMoneyItem() const { return vidovaro::IsMoneyItem(m_item); }
    bool IsCashOutItem() const { return vidovaro::IsCashOutItem(m_item); }

private:
    Item m_item = Item::Invalid;
    Handle<SlotItem> m_slotItem;
};

}  // namespace vidovaro
