#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/texture.h"

namespace vidovaro {

/// A surface's pixels as a picture covers them, with how many of them are transparent. Making one reads
/// nothing but the picture, so it may be made on any thread.
struct Covering {
    /// Fills the buffer, whatever it held, with the picture's pixels.
    static Covering Of(const Texture& picture, std::vector<Color32> buffer = {});

    std::vector<Color32> pixels;
    int clear = 0;
};

/// Draws brush shapes into a texture and keeps a running count of its transparent pixels. Shapes visit only
/// the pixels they cover. Coordinates count from the bottom left and are multiplied by the scale, except
/// those of SetPixel. In eraser mode a pixel becomes the colour; otherwise the colour is blended over it.
class TextureDrawingAux {
public:
    /// For each column of a disc, from the left, how far it reaches above and below the centre.
    using DiscMask = std::vector<int>;

    /// Starts out transparent.
    TextureDrawingAux(int width, int height, int scale = 1);

    int Width() const { return m_texture->Width(); }
    int Height() const { return m_texture->Height(); }
    int Scale() const { return m_scale; }
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    /// The share of transparent pixels, from 0 to 1.
    float GetErasePercentage() const;

    void Clear(Color clearColor = kWhite.WithAlpha(0));
    /// Takes over a picture of exactly the surface's size.
    void Cover(const Texture& picture);
    /// Takes over a covering of exactly the surface's size, and leaves in it the pixels that it replaced.
    void Cover(Covering& covering);
    /// Ignored outside the texture.
    void SetPixel(int x, int y, Color32 color, bool eraserMode);

    /// A stroke with round ends.
    void DrawPencil(Vec2 from, Vec2 to, int radius, Color32 color, bool eraserMode);
    /// Copies a picture with its bottom-left corner at (x, y), or without `reset` blends it in.
    void DrawTexture(int x, int y, const Texture& drawTexture, bool reset);
    void DrawCircleFill(int x, int y, int radius, Color32 color, bool eraserMode);
    void DrawCircle(int x, int y, int radius, Color32 color, bool eraserMode);
    /// From its bottom-left corner.
    void DrawRectangle(int x, int y, int width, int height, Color32 color, bool eraserMode);
    /// About its centre, turned counter-clockwise by `angle` radians.
    void DrawRectangle(int x, int y, int width, int height, float angle, Color32 color, bool eraserMode);
    /// Fills by the even-odd rule.
    void DrawPolygon(std::span<const Vec2> points, Color32 color, bool eraserMode);

    static DiscMask GetCirclePixels(int radius);

private:
    /// Pixels from `min` up to, but not including, `max`.
    void FillBox(glm::ivec2 min, glm::ivec2 max, Color32 color, bool eraserMode);
    void DrawCircleFillInternal(glm::ivec2 centre, const DiscMask& disc, Color32 color, bool eraserMode);
    void DrawPolygonInternal(std::span<const Vec2> points, Color32 color, bool eraserMode);
    /// Counts a pixel that changes from one colour to another.
    void SetPixelClear(Color32 before, Color32 after);

    std::shared_ptr<Texture> m_texture;
    int m_scale;
    int m_counter;
};

}  // namespace vidovaro
