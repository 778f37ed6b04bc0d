#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/ui/scroll_view.h"

namespace vidovaro {

class Button;
class Image;

/// Makes each child of the ScrollView's content on its node a page, and comes to rest on whole pages.
class ScrollSnapRect : public Component, public DragHandler {
public:
    int startingPage = 0;
    /// A swipe turns the page when it takes fewer seconds than this and goes farther than that many pixels.
    float fastSwipeThresholdTime = 0.3f;
    float fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;
    /// All optional. The icons stand for the pages, in order.
    Handle<Button> nextButton;
    Handle<Button> prevButton;
    std::vector<Handle<Image>> pageIcons;
    Sprite selectedPage;
    Sprite unselectedPage;

    int CurrentPage() const { return m_currentPage; }
    /// Glides to the page, or to the first or last for a number beyond them.
    void LerpToPage(int page);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool IsHorizontal() const { return m_view->m_axis == Axis::Horizontal; }
    float PageLength() const { return IsHorizontal() ? Owner().Size().x : Owner().Size().y; }
    float OffsetOf(int page) const { return static_cast<float>(page) * PageLength(); }
    int NearestPage() const { return Saturate(std::round(m_view->Offset() / PageLength())); }
    void LayOutPages();
    void ShowIconOf(int page);

    Handle<ScrollView> m_view;
    int m_currentPage = 0;
    bool m_gliding = false;
    double m_dragStartTime = 0;
};

}  // namespace vidovaro
