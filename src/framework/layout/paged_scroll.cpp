/*
 * Lays the pages out edge to edge and moves the ScrollView's offset toward a multiple of the page
 * length. Buttons, swipes and the start all go through LerpToPage, which clamps the page and
 * starts the glide that OnFrame carries out. A drag stops the glide, and its end picks a new
 * target.
 */
#include "framework/layout/paged_scroll.h"

#include "engine/graphics/image.h"
#include "engine/ui/button.h"

namespace vidovaro {

void ScrollSnapRect::LerpToPage(int page) {
    // The outer max also covers content without children, where the last index is -1 and the
    // result is 0.
    m_currentPage = std::max(0, std::min(page, m_view->m_content->ChildCount() - 1));
    m_gliding = true;
    ShowIconOf(m_currentPage);
}

void ScrollSnapRect::OnBeginDrag(const PointerEvent& /*event*/) {
    m_gliding = false;
    m_dragStartTime = Time::RealElapsed();
}

void ScrollSnapRect::OnEndDrag(const PointerEvent& event) {
    const Vec2 swipe = event.position - event.pressPosition;
    // Positive means toward later pages: a swipe to the left, or upward in a vertical view.
    const float forward = IsHorizontal() ? -swipe.x : swipe.y;
    const bool fast = Time::RealElapsed() - m_dragStartTime < fastSwipeThresholdTime &&
                      std::abs(forward) > fastSwipeThresholdDistance;
    // m_currentPage has not changed during the drag, so a fast swipe turns one page however far
    // the view moved. From page 2, 150 pixels to the left in 0.2 s leads to page 3.
    LerpToPage(fast ? m_currentPage + (forward > 0 ? 1 : -1) : NearestPage());
}

void ScrollSnapRect::OnStart() {
    m_view = Owner().Get<ScrollView>();
    LayOutPages();
    LerpToPage(startingPage);
    // Jumps to the starting page, so that no glide is seen at the start.
    m_view->ScrollTo(OffsetOf(m_currentPage));
    if (nextButton) nextButton->onClick = [this] { LerpToPage(m_currentPage + 1); };
    if (prevButton) prevButton->onClick = [this] { LerpToPage(m_currentPage - 1); };
}

void ScrollSnapRect::OnFrame() {
    if (m_view->IsDragging()) ShowIconOf(NearestPage());
    if (!m_gliding) return;
    constexpr float kSnapDistance = 0.5f;
    const float target = OffsetOf(m_currentPage);
    m_gliding = std::abs(target - m_view->Offset()) > kSnapDistance;
    // Covers a share of what is left each frame, a sixth at 60 frames a second, and lands exactly
    // on the target once within half a unit.
    m_view->ScrollTo(m_gliding ? Lerp(m_view->Offset(), target, decelerationRate * Time::Delta()) : target);
}

void ScrollSnapRect::LayOutPages() {
    constexpr Vec2 kTopLeft{0, 1};
    const Vec2 pageSize = Owner().Size();
    const Vec2 step = IsHorizontal() ? Vec2(pageSize.x, 0) : Vec2(0, -pageSize.y);
    Node& content = *m_view->m_content;
    const auto furtherPages = static_cast<float>(std::max(0, content.ChildCount() - 1));
    // Three pages of 400 by 600 side by side need content of 1200 by 600. The abs is needed
    // because vertical pages step downward, in negative y.
    content.SetAnchor(kTopLeft).SetPivot(kTopLeft).SetSize(pageSize + glm::abs(step) * furtherPages);
    Vec2 corner{0};
    for (Node* page : content.Children()) {
        page->SetAnchor(kTopLeft).SetPivot(kTopLeft).SetSize(pageSize).SetPosition(corner);
        corner += step;
    }
}

void ScrollSnapRect::ShowIconOf(int page) {
    for (int i = 0; i < std::ssize(pageIcons); ++i)
        pageIcons[i]->sprite = i == page ? selectedPage : unselectedPage;
}

}  // namespace vidovaro
