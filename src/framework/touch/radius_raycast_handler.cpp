/*
 * Merges what the enabled radius raycasters find into one answer. They register through AddToList
 * and RemoveFromList; on a touch, Raycast runs them in list order, stores what they find in pooled
 * records and passes on the hit that wins under Compare.
 */
#include "framework/touch/radius_raycast_handler.h"

#include <algorithm>

#include "engine/graphics/graphic.h"
#include "framework/touch/radius_raycaster.h"

namespace vidovaro {
namespace {

constexpr std::size_t kPoolSize = 50;

const Graphic* HitOf(const RadiusRaycasterResult& record) {
    const Node* node = record.m_list.empty() ? nullptr : record.m_list.front().node.Get();
    return node ? node->Get<Graphic>() : nullptr;
}

}  // namespace

int RadiusRaycasterResult::Compare(const RadiusRaycasterResult& a, const RadiusRaycasterResult& b) {
    const Graphic* hitA = HitOf(a);
    const Graphic* hitB = HitOf(b);
    // A tie, which makes Raycast keep the record it already has, that is, the raycaster listed
    // earlier.
    if (!hitA || !hitB || hitA == hitB) return 0;

    // Both distances are 0 when the point lies inside both inner rectangles, so overlapping hits
    // fall through to the canvas order.
    const float distanceA = TavrosiRadiusRaycaster::IsWithin(hitA, a.m_eventData.position).distance;
    const float distanceB = TavrosiRadiusRaycaster::IsWithin(hitB, b.m_eventData.position).distance;
    if (distanceA != distanceB) return distanceA < distanceB ? -1 : 1;

    const int orderA = a.m_rayCaster->SortingOrder();
    const int orderB = b.m_rayCaster->SortingOrder();
    if (orderA != orderB) return orderA > orderB ? -1 : 1;
    return hitA->Depth() - hitB->Depth();
}

void TavrosiRadiusRaycastHandler::OnCreate() {
    // The handler of a second page manager goes with it, and must not unseat the first.
    if (!I) I = this;
    m_pool.resize(kPoolSize);
}

void TavrosiRadiusRaycastHandler::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    // The pool must not be resized inside the loop, since `record` and `best` point into it. One
    // slot per raycaster is enough because the loop moves on by one slot at most.
    if (m_pool.size() < m_enabledList.size()) m_pool.resize(m_enabledList.size());
    const RadiusRaycasterResult* best = nullptr;
    auto record = m_pool.begin();
    for (TavrosiRadiusRaycaster* raycaster : m_enabledList) {
        record->m_eventData = event;
        record->m_rayCaster = raycaster;
        record->m_list.clear();
        raycaster->RaycastManual(event, record->m_list);
        // An empty record isn't stepped past, so the next raycaster reuses its slot.
        if (record->m_list.empty()) continue;
        if (!best || RadiusRaycasterResult::Compare(*record, *best) < 0) best = &*record;
        ++record;
    }
    if (best) results.push_back(best->m_list.front());
}

void TavrosiRadiusRaycastHandler::AddToList(TavrosiRadiusRaycaster& raycaster) {
    // Enabling a raycaster that is already listed changes nothing, so it is asked once per touch.
    if (std::ranges::count(m_enabledList, &raycaster, &Handle<TavrosiRadiusRaycaster>::Get) == 0) {
        m_enabledList.emplace_back(raycaster);
    }
}

void TavrosiRadiusRaycastHandler::RemoveFromList(const TavrosiRadiusRaycaster& raycaster) {
    std::erase_if(m_enabledList, [&](const auto& listed) { return listed.Get() == &raycaster; });
}

}  // namespace vidovaro
