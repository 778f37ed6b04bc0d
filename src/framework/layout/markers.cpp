/*
 * Hides the graphics of marker nodes and pins screen markers to an edge, placing them again in
 * every late frame so that they follow a change of screen size.
 */
#include "framework/layout/markers.h"

#include "engine/core/screen.h"
#include "engine/graphics/graphic.h"

namespace vidovaro {

void ZupMarker::OnStart() {
    if (auto* graphic = Owner().Get<Graphic>()) graphic->SetEnabled(false);
}

void ZupScreenMarker::UpdateMarker() {
    // Ordered as the Marker enum, with y upward: Right on a 1080 by 1920 screen gives (1080, 960).
    static constexpr std::array<Vec2, 4> kEdgeMiddles{{{0.5f, 1}, {0, 0.5f}, {0.5f, 0}, {1, 0.5f}}};
    Owner().SetWorldPosition(Screen::ToWorld(Screen::Size() * kEdgeMiddles.at(static_cast<size_t>(marker))));
}

void ZupScreenMarker::OnStart() {
    ZupMarker::OnStart();
    UpdateMarker();
}

void ZupScreenMarker::OnLateFrame() {
    UpdateMarker();
    m_pos = Owner().WorldPosition();
}

}  // namespace vidovaro
