#pragma once

#include <vector>

#include "engine/ui/event_system.h"
#include "framework/pages/pre_set.h"

namespace vidovaro {

/// One entry of a ScrollRectSnap_CS.
class UISnapItem : public PreSet {
public:
    int m_nID = -1;
    bool m_isCurrItem = false;
    float m_scaleFactor = 1;

    float GetTimeSinceSelected() const { return m_timeSinceSelected; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Vec2 m_orgScale{1};
    float m_appliedFactor = 1;
    float m_timeSinceSelected = 0;
};

/// An endless horizontal carousel of evenly spaced items that comes to rest with one at its centre. Items
/// that pass an outer marker come back in at the other end, so the markers must span all of them.
class ScrollRectSnap_CS : public Component, public DragHandler {
public:
    /// The parent of the items; it is what moves.
    Handle<Node> m_listHolder;
    Handle<Node> m_centerMarker;
    Handle<Node> m_leftMarker;
    Handle<Node> m_rightMarker;
    float m_speedFactor = 5;
    /// Items shrink as they leave the centre.
    bool m_scaleEffect = true;

    /// The item nearest the centre; -1 while there is none.
    int CurrentSelection() const { return m_currSel; }
    /// Glides to that item. A click on an item's button does the same.
    void SetDesiredSel(int index);
    void StartDrag();
    void EndDrag() { m_dragging = false; }

    void OnBeginDrag(const PointerEvent&) override { StartDrag(); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { EndDrag(); }

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    /// In the holder's own space, like the items' positions.
    float PlaceOf(const Node& marker) const;
    float DistanceToCenter(const UISnapItem& item) const;
    void WrapAround(Node& item) const;
    void SelectNearest();
    void Slide(float distance);

    std::vector<Handle<UISnapItem>> m_items;
    float m_spacing = 0;
    int m_currSel = -1;
    int m_desiredSel = -1;
    bool m_dragging = false;
};

}  // namespace vidovaro
