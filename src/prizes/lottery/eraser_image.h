#pragma once

#include <functional>
#include <future>
#include <optional>

#include "engine/scene/component.h"
#include "prizes/lottery/texture_drawing_aux.h"

namespace vidovaro {

class Image;

/// A scratch-off surface: an image whose picture the pointer rubs away. It takes no strokes under a canvas
/// group that forbids interaction.
class EraserImage : public Component {
public:
    enum class Mode { Pencil, Eraser };

    /// No surface draws while it is set.
    static inline bool _globalDisable = false;

    /// Its sprite is the cover art.
    Handle<Image> imageCanvas;
    /// Only a colour with no alpha uncovers.
    Color eraseColor = kWhite;
    /// The brush's radius.
    float m_drawingSize = 23.75f;
    /// Hears of each stroke that took something off, with the world point where it ended.
    std::function<void(Vec2)> onScratched;

    /// Covers the surface again, with a cover composed off the game's thread while the last one was scratched
    /// when it is ready, else with one composed on the spot.
    void RestoreCanvas();
    void SetScratchFinished() { GetDrawTex().Clear(); }
    bool IsScratchFinished() { return GetErasePercentage() >= 1; }
    /// The share that is gone, with whatever the cover art leaves open from the start.
    float GetErasePercentage() { return GetDrawTex().GetErasePercentage(); }
    TextureDrawingAux& GetDrawTex();
    /// The cover that the next RestoreCanvas takes has been composed.
    bool IsNextCoverReady() const;
    /// Blocks until the next cover is composed, if one is on its way.
    void WaitForNextCover() const;
    void ClearCanvas() { GetDrawTex().Clear(eraseColor); }

    void EnableErase() { m_eraseEnabled = true; }
    void DisableErase() { m_eraseEnabled = false; }
    bool IsEraseEnabled() const { return m_eraseEnabled; }

    /// The mode and the colour are only kept: every stroke erases, with `eraseColor`.
    void TogglePencilWithSize(float size) { SetBrush(Mode::Pencil, size); }
    void ToggleEraserWithSize(float size) { SetBrush(Mode::Eraser, size); }
    void SetColor(Color color) { m_drawingColor = color; }

    static Vec2 GetMousePos();

protected:
    void OnCreate() override { RestoreCanvas(); }
    void OnEnable() override { m_prevMousePos.reset(); }
    void OnFrame() override;

private:
    /// In screen points.
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };

    void SetBrush(Mode mode, float size);
    /// The pointer's way since the last frame, while it is down.
    std::optional<Stroke> CheckDraw();
    bool TakesStrokes();
    void Draw(const Stroke& stroke);
    Vec2 ToPixels(Vec2 screenPoint) const;
    /// Starts composing the next cover in the memory of a spent one.
    void ComposeNextCover(std::vector<Color32> buffer);

    std::optional<TextureDrawingAux> m_textureDrawingAux;
    std::shared_ptr<const Texture> m_remTexture;
    std::future<Covering> m_nextCover;
    Mode m_mode = Mode::Eraser;
    Color m_drawingColor = kBlack;
    bool m_eraseEnabled = false;
    std::optional<Vec2> m_prevMousePos;
};

}  // namespace vidovaro
