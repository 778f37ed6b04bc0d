/*
 * Runs an endless carousel by sliding the list holder under a fixed centre marker. Each late frame
 * wraps items that have passed a side marker, selects the one nearest the centre, and, unless a
 * drag is on, eases the target item toward the centre. Distances are measured in the holder's own
 * space. SelectNearest hands each item its selected flag and scale factor, which the item applies
 * in its own OnFrame.
 */
#include "framework/layout/snap_carousel.h"

#include "engine/core/screen.h"
#include "engine/ui/button.h"

namespace vidovaro {
namespace {

constexpr float kSideScale = 0.75f;

}  // namespace

void UISnapItem::OnCreate() {
    PreSet::OnCreate();
    m_orgScale = Owner().Scale();
}

void UISnapItem::OnFrame() {
    // The exchange records the new factor and returns the old one, so the scale is set only when
    // the factor has changed.
    if (std::exchange(m_appliedFactor, m_scaleFactor) != m_scaleFactor)
        Owner().SetScale(m_orgScale * m_scaleFactor);
    m_timeSinceSelected = m_isCurrItem ? m_timeSinceSelected + Time::Delta() : 0;
}

void ScrollRectSnap_CS::SetDesiredSel(int index) {
    if (index >= 0 && index < std::ssize(m_items)) m_desiredSel = index;
}

void ScrollRectSnap_CS::StartDrag() {
    m_dragging = true;
    // With no desired item, the list settles on whichever is nearest after the drag.
    m_desiredSel = -1;
}

void ScrollRectSnap_CS::OnDrag(const PointerEvent& event) {
    Slide(m_listHolder->WorldTransform().Inverse().ApplyToVector(event.delta / Screen::PixelsPerUnit()).x);
}

void ScrollRectSnap_CS::OnStart() {
    for (UISnapItem* item : m_listHolder->GetAllInChildren<UISnapItem>()) {
        // The ID must equal the item's index in m_items, because m_currSel and m_desiredSel are
        // used as indices.
        item->m_nID = static_cast<int>(m_items.size());
        m_items.emplace_back(item);
        if (auto* button = item->Owner().Get<Button>()) {
            button->onClick = [this, index = item->m_nID] { SetDesiredSel(index); };
        }
    }
    // The gap between the first two items stands for all, so the items must be evenly spaced. A
    // single item leaves no gap to measure.
    if (m_items.size() > 1)
        m_spacing = std::abs(DistanceToCenter(*m_items[1]) - DistanceToCenter(*m_items[0]));
    SetDesiredSel(0);
}

void ScrollRectSnap_CS::OnLateFrame() {
    if (m_items.empty()) return;
    // Wrapping comes first so that the nearest item is chosen from the final places.
    for (UISnapItem* item : m_items) WrapAround(item->Owner());
    SelectNearest();
    if (m_dragging) return;
    const UISnapItem& target = *m_items[m_desiredSel >= 0 ? m_desiredSel : m_currSel];
    // The clamp keeps a long frame from overshooting the centre.
    Slide(-DistanceToCenter(target) * Clamp01(m_speedFactor * Time::Delta()));
}

float ScrollRectSnap_CS::PlaceOf(const Node& marker) const {
    return m_listHolder->WorldTransform().Inverse().Apply(marker.WorldPosition()).x;
}

float ScrollRectSnap_CS::DistanceToCenter(const UISnapItem& item) const {
    return PlaceOf(item.Owner()) - PlaceOf(*m_centerMarker);
}

void ScrollRectSnap_CS::WrapAround(Node& item) const {
    // Five items 200 apart make a lap of 1000, which puts a wrapped item one step beyond the far
    // end of the row.
    const float lap = m_spacing * static_cast<float>(m_items.size());
    if (PlaceOf(item) < PlaceOf(*m_leftMarker)) {
        item.SetX(item.Position().x + lap);
    } else if (PlaceOf(item) > PlaceOf(*m_rightMarker)) {
        item.SetX(item.Position().x - lap);
    }
}

void ScrollRectSnap_CS::SelectNearest() {
    const auto distance = [this](const UISnapItem* item) { return std::abs(DistanceToCenter(*item)); };
    // Needs at least one item, which OnLateFrame checks; on a tie the earlier item wins.
    m_currSel = (*std::ranges::min_element(m_items, {}, distance))->m_nID;
    for (UISnapItem* item : m_items) {
        item->m_isCurrItem = item->m_nID == m_currSel;
        if (m_scaleEffect && m_spacing > 0)
            item->m_scaleFactor = Lerp(1.0f, kSideScale, distance(item) / m_spacing);
    }
}

void ScrollRectSnap_CS::Slide(float distance) {
    // The distance is in the holder's space but its position is in the parent's, hence the scale.
    m_listHolder->SetX(m_listHolder->Position().x + distance * m_listHolder->Scale().x);
}

}  // namespace vidovaro
