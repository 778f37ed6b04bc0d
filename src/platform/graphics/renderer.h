#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/graphics/bitmap.h"

struct SDL_Window;

namespace vidovaro::platform {

/// A corner of a triangle, in window pixels from the top left. Its colour multiplies the texture's.
struct Vertex {
    float x = 0;
    float y = 0;
    Rgba color;
    float u = 0;  ///< 0 to 1, from the left
    float v = 0;  ///< 0 to 1, from the top
};

enum class Blend : std::uint8_t { Normal, Additive, Opaque };
/// Smooth sampling blends the four nearest texels; nearest is cheaper, and the same where each texel covers
/// one pixel.
enum class Sampling : std::uint8_t { Smooth, Nearest };

enum class TextureId : std::uint32_t { None = 0 };

/// Draws triangles into the window. Textures and vertex colours carry premultiplied alpha.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Answers `None` when the texture cannot be made.
    virtual TextureId CreateTexture(const Bitmap& pixels) = 0;
    /// Replaces the part of a texture whose top left corner is at (x, y).
    virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels) = 0;
    /// As CreateTexture and UpdateTexture, with `count` rows of `pixels` from row `first` on; a renderer
    /// that can read them in place needs no copy.
    virtual TextureId CreateTextureOfRows(const Bitmap& pixels, int first, int count) {
        return CreateTexture(RowsOf(pixels, first, count));
    }
    virtual void UpdateTextureRows(TextureId texture, int y, const Bitmap& pixels, int first, int count) {
        UpdateTexture(texture, 0, y, RowsOf(pixels, first, count));
    }
    /// A transparent texture of that size, without a bitmap of it in memory.
    virtual TextureId CreateClearTexture(int width, int height) {
        return CreateTexture(Bitmap(width, height));
    }
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Fills the whole window, whatever the clip.
    virtual void Clear(Rgba color) = 0;
    virtual void SetClip(const PixelRect& clip) = 0;
    /// Every three vertices make a triangle; without a texture it has their plain colour.
    virtual void DrawTriangles(TextureId texture, Blend blend, Sampling sampling,
                               std::span<const Vertex> vertices) = 0;

    /// What has been drawn since the last `Present`, fully opaque. Waits until the drawing is done.
    virtual Bitmap ReadPixels(const PixelRect& area) = 0;
    virtual void Present() = 0;
};

/// Draws nothing, and reads black.
class NullRenderer : public Renderer {
public:
    TextureId CreateTexture(const Bitmap&) override { return TextureId{++m_textureCount}; }
    void UpdateTexture(TextureId, int, int, const Bitmap&) override {}
    void DestroyTexture(TextureId) override {}
    void Clear(Rgba) override {}
    void SetClip(const PixelRect&) override {}
    void DrawTriangles(TextureId, Blend, Sampling, std::span<const Vertex>) override {}
    Bitmap ReadPixels(const PixelRect& area) override { return {area.width, area.height, {0, 0, 0, 255}}; }
    void Present() override {}

private:
    std::uint32_t m_textureCount = 0;
};

enum class VerticalSync : bool { Off, On };

/// An OpenGL renderer. It asks for its window at the first drawing call and not before, so a run that
/// never draws needs neither; that call throws std::runtime_error when there is no window or no OpenGL.
/// The window must outlive the renderer.
std::unique_ptr<Renderer> MakeWindowRenderer(std::function<SDL_Window*()> window, VerticalSync sync);

}  // namespace vidovaro::platform
