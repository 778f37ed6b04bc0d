#include "platform/graphics/font_face.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "platform/graphics/surface.h"
#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kMeasuringSize = 1000;
constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/quicksand",
                                        "/usr/share/fonts/truetype/noto", "/usr/share/fonts",
                                        "/usr/local/share/fonts"};

std::optional<fs::path> FindFontFile(const std::string& fileName) {
    for (const fs::path folder : kFontFolders) {
        if (std::error_code error; fs::exists(folder / fileName, error)) return folder / fileName;
    }
    for (const char* folder : kFontFolders) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, error), end; entry != end;
             entry.increment(error)) {
            if (entry->path().filename() == fileName) return entry->path();
        }
    }
    return std::nullopt;
}

/// Cuts the blank rows and columns off a glyph whose pen stands at (penX, baseline) in `cell`.
GlyphImage Trim(const Bitmap& cell, int penX, int baseline) {
    int left = cell.width, right = 0, top = cell.height, bottom = 0;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            if (cell.At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) return {};
    GlyphImage glyph{Bitmap(right - left, bottom - top), left - penX, baseline - top};
    for (int y = top; y < bottom; ++y)
        std::copy_n(&cell.At(left, y), right - left, &glyph.bitmap.At(0, y - top));
    return glyph;
}

/// Keeps the font library started while it lives.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
};

class TrueTypeFace final : public FontFace {
public:
    explicit TrueTypeFace(const fs::path& file) : m_measuring(OpenFont(file)), m_drawing(OpenFont(file)) {}

    bool IsOpen() const { return m_measuring && m_drawing; }

    bool Has(char32_t character) const override {
        return TTF_GlyphIsProvided32(m_measuring.get(), character) != 0;
    }

    float Advance(char32_t character) const override {
        int advance = 0;
        TTF_GlyphMetrics32(m_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    // The library tells of kerning only by shaping a whole string, so the pair is measured against its parts.
    float Kerning(char32_t left, char32_t right) const override {
        if (std::max(left, right) > 0xFFFF) return 0;
        const auto a = static_cast<Uint16>(left);
        const auto b = static_cast<Uint16>(right);
        const int kerning = Width({'|', a, b, '|', 0}) - Width({'|', a, '|', 0}) - Width({'|', b, '|', 0}) +
                            Width({'|', '|', 0});
        return static_cast<float>(kerning) / kMeasuringSize;
    }

    GlyphImage Render(char32_t character, int pixelsPerEm) override {
        const std::scoped_lock lock(m_drawingMutex);
        TTF_Font* font = m_drawing.get();
        if (pixelsPerEm != m_drawingSize) TTF_SetFontSize(font, m_drawingSize = pixelsPerEm);
        int minX = 0, maxY = 0;
        TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
        const auto cell = TakeSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
        return cell ? Trim(*cell, std::max(0, -minX), std::max(TTF_FontAscent(font), maxY)) : GlyphImage{};
    }

private:
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    static Font OpenFont(const fs::path& file) {
        Font font(TTF_OpenFont(file.c_str(), kMeasuringSize));
        if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    int Width(std::initializer_list<Uint16> text) const {
        int width = 0;
        TTF_SizeUNICODE(m_measuring.get(), text.begin(), &width, nullptr);
        return width;
    }

    FontLibrary m_library;
    Font m_measuring;
    /// The drawing font changes its size for each glyph, so one thread at a time draws with it.
    std::mutex m_drawingMutex;
    Font m_drawing;
    int m_drawingSize = kMeasuringSize;
};

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& fileName) {
    const auto file = FindFontFile(fileName);
    if (!file) return nullptr;
    auto face = std::make_unique<TrueTypeFace>(*file);
    return face->IsOpen() ? std::move(face) : nullptr;
}

}  // namespace vidovaro::platform
