#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

class CanvasGroup;
class TavrosiOLMall;
class TavrosiOLMallItemEntity;

/// What the mall's two lists share: one row for each bundle.
class MallList : public Component {
public:
    Handle<CanvasGroup> m_canvasGroup;
    std::vector<Handle<TavrosiOLMallItemEntity>> m_items;

    void SetUp(const TavrosiOLMall& mallPage);
    virtual void UpdateAmount();
    /// Also makes the list interactable, and refreshes it.
    void Show();
    void Hide() { Owner().SetActive(false); }
    bool IsShowing() const { return Owner().IsActive(); }
    void EnableInteractable();
    void DisableInteractable();
};

/// The bundles for sale.
class TavrosiOLItemHandler final : public MallList {};

/// The orders in progress. They move on only while this list shows.
class TavrosiOLDeliverHandler final : public MallList {
public:
    /// Shown while there is no order.
    Handle<Node> m_emptyNote;

    void UpdateAmount() override;
    /// Puts the bundle of every delivered order on sale again.
    void CheckDelivered();
};

}  // namespace vidovaro
