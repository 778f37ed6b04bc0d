#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vidovaro {

class Image;
class TavrosiUIPage;
class ZupScaleOnEnable;

/// The turning, pulsing glow on a piece that was just obtained.
class TavrosiGotPuzzleGlowEffect : public Component {
public:
    Handle<Image> m_frameGlow;
    /// The node's own image when unset.
    Handle<Image> m_image;

    void ResetMe() { Owner().SetActive(false); }
    void Glow() { Owner().Reactivate(); }
    /// The glow goes out after `stopFactor` seconds, fading during the last.
    void Stop(float stopFactor) { m_fadeFactor = stopFactor; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    float m_time = 0;
    std::optional<float> m_fadeFactor;
};

/// Flies a piece to the origin of its parent, the puzzle's button. It is only for show.
class PuzzleCollectHandler : public Component {
public:
    Handle<Node> m_starObj;
    /// On m_starObj.
    Handle<ZupScaleOnEnable> m_scaleHelper;
    /// Optional; pops as the piece lands.
    Handle<ZupScaleOnEnable> m_buttonScaleHelper;

    void ResetMe() { m_starObj->SetActive(false); }
    bool IsShowing() const { return m_starObj->IsActiveInScene(); }
    void AddStar(Vec2 screenPos, Vec2 scale);

private:
    Routine Fly();
};

/// Tells the player of a new piece, with the page's toast and its sound.
void AnnouncePiece(const TavrosiUIPage& page);

}  // namespace vidovaro
