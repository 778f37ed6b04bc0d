#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/camera.h"
#include "engine/ui/event_system.h"

namespace vidovaro {

class Graphic;

/// Finds the one graphic of its canvas that a finger most likely meant, which may lie a little beside the
/// touch. The event system reaches it through the TavrosiRadiusRaycastHandler. Points are screen points.
class TavrosiRadiusRaycaster : public Raycaster {
public:
    enum class BlockingObjects { None, TwoD, ThreeD, All };
    /// The distance along `ray`, up to `length`, of the first solid object on one of the mask's layers.
    using BlockerQuery = std::function<std::optional<float>(const Ray& ray, float length, std::int32_t mask)>;

    /// Where a point lies relative to a graphic's inner rectangle.
    struct Proximity {
        bool within = false;
        /// Squared, in the graphic's units; 0 within.
        float distance = 0;
    };

    static constexpr std::int32_t kNoEventMaskSet = -1;

    /// The engine has no solid objects of its own; a scene that has some answers here.
    static inline BlockerQuery blockers2D;
    static inline BlockerQuery blockers3D;

    /// Gives the global radius also to graphics without a TavrosiRadiusTouchUI.
    bool m_globalRadiusOverload = false;
    float m_globalRadiusOverloadX = 10;
    float m_globalRadiusOverloadY = 10;
    bool ignoreReversedGraphics = true;
    BlockingObjects blockingObjects = BlockingObjects::None;
    std::int32_t m_BlockingMask = kNoEventMaskSet;
    /// Set for a canvas that stands in the world, where objects can block it; null for a screen overlay.
    const Camera* eventCamera = nullptr;

    /// Does nothing while there is a handler.
    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    /// Appends at most one hit.
    void RaycastManual(const PointerEvent& event, std::vector<RaycastResult>& results);
    int SortOrderPriority() const override;
    /// The same, since canvases are rendered in their sorting order.
    int RenderOrderPriority() const { return SortOrderPriority(); }
    /// The draw order of its canvas.
    int SortingOrder() const;

    /// Negative when `a` is the better hit: by priority, containment, distance and then depth.
    int CompareGraphics(const Graphic& a, const Graphic& b, Vec2 point) const;
    static Proximity IsWithin(const Graphic* graphic, Vec2 point);
    /// The node's rectangle in pixels, with y measured from the top of the screen.
    static Rect RectTransformToScreenSpace(const Node& node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Graphic* BestGraphic(Vec2 point) const;
    bool IsCandidate(const Graphic& graphic, Vec2 point) const;
    float BlockingDistance(Vec2 point) const;
};

}  // namespace vidovaro
