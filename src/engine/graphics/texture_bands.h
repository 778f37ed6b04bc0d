#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/graphics/raster.h"

namespace vidovaro {

/// A picture in the renderer as horizontal bands, each a texture of at most kMostBytes, so that a large
/// picture goes up a band at a time over several paints and no one upload makes the renderer take much new
/// memory. Each band holds one row of its neighbours above and below it, so that filtering across a seam
/// reads what it would in one texture. A picture that fits in one band is a single texture.
class TextureBands {
public:
    static constexpr std::size_t kMostBytes = std::size_t{1} << 20;

    TextureBands() = default;
    TextureBands(int width, int height);

    /// What the textures hold, once all are up.
    std::size_t Bytes() const;
    bool IsUp() const { return m_up == m_bands.size(); }
    /// What the next band to go up holds; 0 once all are up.
    std::size_t NextBytes() const;

    /// Uploads the bands not yet up, in order, while what they hold fits in `allowance`, from `picture`,
    /// whose rows from the top are the picture's. Returns what went up. A band that cannot be made leaves
    /// a gap, and the raster shows nothing there.
    std::size_t Upload(platform::Renderer& renderer, const platform::Bitmap& picture, std::size_t allowance);
    /// Uploads the next band from `rows`, which hold what it holds (HeldRows), whatever it holds.
    void UploadNext(platform::Renderer& renderer, const platform::Bitmap& rows);
    /// The same for rows `first` to `first + rows.height` of the picture, in the bands that are up.
    void UpdateRows(platform::Renderer& renderer, const platform::Bitmap& rows, int first);
    /// Frees every texture.
    void Destroy(platform::Renderer& renderer);

    /// Sets the raster's texture or bands, once all are up.
    void ShowIn(Raster& raster) const;

    /// The rows from the top that band `index` holds: its own and one of each neighbour.
    struct Rows {
        int first = 0;
        int count = 0;
    };
    std::size_t BandCount() const { return m_bands.size(); }
    /// The bands that are up, which are the first ones.
    std::size_t UpCount() const { return m_up; }
    Rows HeldRows(std::size_t index) const;

private:
    struct Band {
        /// Rows from the top that the band shows.
        int first = 0;
        int count = 0;
        platform::TextureId texture = platform::TextureId::None;
    };

    int m_width = 0;
    int m_height = 0;
    std::vector<Band> m_bands;
    std::size_t m_up = 0;
};

}  // namespace vidovaro
