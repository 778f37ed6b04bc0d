#pragma once

#include <vector>

#include "engine/ui/event_system.h"

namespace vidovaro {

class TavrosiRadiusRaycaster;

/// What one radius raycaster found under a touch.
struct RadiusRaycasterResult {
    PointerEvent m_eventData;
    Handle<TavrosiRadiusRaycaster> m_rayCaster;
    std::vector<RaycastResult> m_list;

    /// Negative when `a` is the better hit: the one that holds the point, else the nearer, then the one on
    /// the higher canvas, then the lower depth.
    static int Compare(const RadiusRaycasterResult& a, const RadiusRaycasterResult& b);
};

/// Asks every enabled radius raycaster and gives the event system the best answer, so that a touch reaches
/// one graphic at most. Raycasters that were enabled before it was created are not asked.
class TavrosiRadiusRaycastHandler : public Raycaster {
public:
    static inline Handle<TavrosiRadiusRaycastHandler> I;

    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    void AddToList(TavrosiRadiusRaycaster& raycaster);
    void RemoveFromList(const TavrosiRadiusRaycaster& raycaster);

protected:
    void OnCreate() override;

private:
    std::vector<Handle<TavrosiRadiusRaycaster>> m_enabledList;
    /// Reused from touch to touch.
    std::vector<RadiusRaycasterResult> m_pool;
};

}  // namespace vidovaro
