#include <SDL.h>

#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/graphics/renderer.h"
#include "platform/owned.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vidovaro::platform {
namespace {

/// The format that OpenGL takes without a second copy of each texture being kept for conversion.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_RGBA32;

/// The software OpenGL driver allocates a block for every batch and frees them all after each frame. Were
/// that memory handed back to the system, faulting it in again would make each batch some twenty times as
/// dear. Those blocks are small; a texture of 256 by 256 pixels or more gets pages of its own, which go back
/// whole when it is freed, so that sprite copies coming and going leave no holes in the heap.
void KeepFreedMemoryBetweenFrames() {
#ifdef __GLIBC__
    constexpr int kKeptBytes = 24 << 20;
    constexpr int kLargestHeapBlock = 256 << 10;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

SDL_BlendMode BlendMode(Blend blend) {
    if (blend == Blend::Opaque) return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor below =
        blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

int Pitch(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Rgba));
}

const Rgba* RowStart(const Bitmap& bitmap, int row) {
    return bitmap.pixels.data() + static_cast<std::size_t>(row) * bitmap.width;
}

/// What the software OpenGL driver compiles a program of its own for, the first time that a draw needs it:
/// each way of blending, with a texture sampled either way or with none, and each texture's sides being
/// powers of two or not. A compile takes some 10 to 30 ms of the frame in which it falls, so the renderer
/// asks for each of them in turn in its first frames, one a frame, where a loading screen shows, rather than
/// when some page first needs one.
struct DrawState {
    Blend blend = Blend::Normal;
    /// Without a texture, when null.
    const SDL_Point* textureSize = nullptr;
    Sampling sampling = Sampling::Smooth;
};

/// Each pair is a width and a height: neither a power of two, one, the other, both.
constexpr SDL_Point kTextureShapes[] = {{3, 3}, {4, 3}, {3, 4}, {4, 4}};

std::vector<DrawState> AllDrawStates() {
    std::vector<DrawState> states;
    for (const Blend blend : {Blend::Opaque, Blend::Normal, Blend::Additive}) {
        states.push_back({blend});
        for (const SDL_Point& shape : kTextureShapes) {
            for (const Sampling sampling : {Sampling::Smooth, Sampling::Nearest})
                states.push_back({blend, &shape, sampling});
        }
    }
    return states;
}

class WindowRenderer final : public Renderer {
public:
    WindowRenderer(std::function<SDL_Window*()> window, VerticalSync sync)
        : m_window(std::move(window)), m_sync(sync) {}

    TextureId CreateTexture(const Bitmap& pixels) override {
        return CreateTextureOfRows(pixels, 0, pixels.height);
    }

    TextureId CreateTextureOfRows(const Bitmap& pixels, int first, int count) override {
        const TextureId id = NewTexture(pixels.width, count);
        UpdateTextureRows(id, 0, pixels, first, count);
        return id;
    }

    /// Cleared a few rows at a time, from rows kept for it.
    TextureId CreateClearTexture(int width, int height) override {
        constexpr int kClearRows = 32;
        if (m_clearRows.width < width) m_clearRows = Bitmap(width, kClearRows);
        const TextureId id = NewTexture(width, height);
        for (int y = 0; y < height; y += kClearRows)
            UpdateTextureRows(id, y, m_clearRows, 0, std::min(kClearRows, height - y));
        return id;
    }

    void UpdateTexture(TextureId id, int x, int y, const Bitmap& pixels) override {
        const SDL_Rect area{x, y, pixels.width, pixels.height};
        if (SDL_Texture* texture = Find(id))
            SDL_UpdateTexture(texture, &area, pixels.pixels.data(), Pitch(pixels));
    }

    void UpdateTextureRows(TextureId id, int y, const Bitmap& pixels, int first, int count) override {
        const SDL_Rect area{0, y, pixels.width, count};
        if (SDL_Texture* texture = Find(id); texture && count > 0)
            SDL_UpdateTexture(texture, &area, RowStart(pixels, first), Pitch(pixels));
    }

    void DestroyTexture(TextureId id) override {
        if (SDL_Texture* texture = Find(id)) SDL_DestroyTexture(texture);
        m_textures.erase(id);
    }

    void Clear(Rgba color) override {
        if (m_hasPresented) MakeNextDrawStateReady();
        SDL_SetRenderDrawColor(Device(), color.r, color.g, color.b, color.a);
        SDL_RenderClear(Device());
    }

    void SetClip(const PixelRect& clip) override {
        const SDL_Rect area = ToSdl(clip);
        SDL_RenderSetClipRect(Device(), &area);
    }

    void DrawTriangles(TextureId id, Blend blend, Sampling sampling,
                       std::span<const Vertex> vertices) override {
        if (vertices.empty()) return;
        SDL_Texture* texture = Find(id);
        if (texture) {
            SDL_SetTextureBlendMode(texture, BlendMode(blend));
            SetSampling(texture, sampling);
        } else {
            SDL_SetRenderDrawBlendMode(Device(), BlendMode(blend));
        }
        DrawVertices(texture, vertices);
    }

    Bitmap ReadPixels(const PixelRect& area) override {
        Bitmap bitmap(area.width, area.height);
        const SDL_Rect rect = ToSdl(area);
        if (SDL_RenderReadPixels(Device(), &rect, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                                 Pitch(bitmap)) != 0) {
            throw std::runtime_error(std::string("Cannot read the window's pixels: ") + SDL_GetError());
        }
        for (Rgba& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
        return bitmap;
    }

    void Present() override {
        SDL_RenderPresent(Device());
        m_hasPresented = true;
    }

private:
    /// Its pixels are undefined.
    TextureId NewTexture(int width, int height) {
        SDL_Texture* texture =
            SDL_CreateTexture(Device(), kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!texture) return TextureId::None;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const TextureId id{++m_lastTexture};
        m_textures.emplace(id, texture);
        return id;
    }

    /// Draws a pixel in the next state that no draw has needed yet, which the clear then covers.
    void MakeNextDrawStateReady() {
        if (m_statesReady == m_drawStates.size()) return;
        const DrawState& state = m_drawStates[m_statesReady++];
        SDL_Texture* texture = nullptr;
        if (state.textureSize) {
            auto& made = m_stateTextures[state.textureSize - kTextureShapes];
            if (!made) {
                made.reset(SDL_CreateTexture(Device(), kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                             state.textureSize->x, state.textureSize->y));
            }
            texture = made.get();
            if (!texture) return;
            SDL_SetTextureBlendMode(texture, BlendMode(state.blend));
            SDL_SetTextureScaleMode(
                texture, state.sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        } else {
            SDL_SetRenderDrawBlendMode(Device(), BlendMode(state.blend));
        }
        const Vertex corners[] = {{0, 0, {255, 255, 255, 255}, 0, 0},
                                  {1, 0, {255, 255, 255, 255}, 1, 0},
                                  {0, 1, {255, 255, 255, 255}, 0, 1}};
        SDL_RenderSetClipRect(Device(), nullptr);
        DrawVertices(texture, corners);
    }

    void DrawVertices(SDL_Texture* texture, std::span<const Vertex> vertices) {
        constexpr int kStride = sizeof(Vertex);
        const Vertex& first = vertices.front();
        SDL_RenderGeometryRaw(Device(), texture, &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                              static_cast<int>(vertices.size()), nullptr, 0, 0);
    }

    SDL_Renderer* Device() {
        if (m_device) return m_device.get();
        KeepFreedMemoryBetweenFrames();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        const Uint32 flags =
            SDL_RENDERER_ACCELERATED | (m_sync == VerticalSync::On ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (SDL_Window* window = m_window()) m_device.reset(SDL_CreateRenderer(window, -1, flags));
        if (!m_device) throw std::runtime_error(std::string("Cannot draw with OpenGL: ") + SDL_GetError());
        return m_device.get();
    }

    /// The texture's filter is set at once, so what is queued to be drawn with it is drawn first.
    void SetSampling(SDL_Texture* texture, Sampling sampling) {
        const SDL_ScaleMode wanted =
            sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode mode = wanted;
        SDL_GetTextureScaleMode(texture, &mode);
        if (mode == wanted) return;
        SDL_RenderFlush(Device());
        SDL_SetTextureScaleMode(texture, wanted);
    }

    SDL_Texture* Find(TextureId id) const {
        const auto found = m_textures.find(id);
        return found == m_textures.end() ? nullptr : found->second;
    }

    std::function<SDL_Window*()> m_window;
    VerticalSync m_sync;
    Owned<SDL_Renderer, SDL_DestroyRenderer> m_device;
    std::unordered_map<TextureId, SDL_Texture*> m_textures;  // freed with the device
    std::uint32_t m_lastTexture = 0;
    bool m_hasPresented = false;
    Bitmap m_clearRows;
    std::vector<DrawState> m_drawStates = AllDrawStates();
    std::size_t m_statesReady = 0;
    std::array<Owned<SDL_Texture, SDL_DestroyTexture>, std::size(kTextureShapes)> m_stateTextures;
};

}  // namespace

std::unique_ptr<Renderer> MakeWindowRenderer(std::function<SDL_Window*()> window, VerticalSync sync) {
    return std::make_unique<WindowRenderer>(std::move(window), sync);
}

}  // namespace vidovaro::platform
