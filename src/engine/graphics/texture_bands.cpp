/*
 * Splits a picture into horizontal strips and uploads them from the top down, so that the cost can
 * be spread over several calls. The constructor only plans the bands; Upload or UploadNext then
 * creates their textures in order, and m_up counts how many are done. HeldRows is the one place
 * that adds the neighbours' rows, and sizes, uploads, updates and texture coordinates all rely on
 * it. ShowIn hands out the result once the last band is up.
 */
#include "engine/graphics/texture_bands.h"

#include <algorithm>

#include "platform/graphics/renderer.h"

namespace vidovaro {

TextureBands::TextureBands(int width, int height) : m_width(width), m_height(height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(platform::Rgba);
    // A width of 0 also ends here, which keeps the division by rowBytes below from dividing by
    // zero.
    if (height <= 0 || rowBytes * height <= kMostBytes) {
        m_bands.push_back({0, height});
        return;
    }
    // Every band but the first and the last holds a row of each neighbour too.
    const int ownRows = std::max(1, static_cast<int>(kMostBytes / rowBytes) - 2);
    const int count = (height + ownRows - 1) / ownRows;
    // Spreads the rows evenly instead of leaving a sliver at the end. At 1024 by 1024 a band may
    // own 254 rows, which takes 5 bands: four of 205 rows and one of 204.
    const int even = (height + count - 1) / count;
    for (int first = 0; first < height; first += even)
        m_bands.push_back({first, std::min(even, height - first)});
}

// Rows at a seam count once for each band that holds them, so the sum exceeds the plain size of a
// picture in several bands.
std::size_t TextureBands::Bytes() const {
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < m_bands.size(); ++index) bytes += HeldRows(index).count;
    return bytes * m_width * sizeof(platform::Rgba);
}

std::size_t TextureBands::NextBytes() const {
    return IsUp() ? 0 : static_cast<std::size_t>(HeldRows(m_up).count) * m_width * sizeof(platform::Rgba);
}

TextureBands::Rows TextureBands::HeldRows(std::size_t index) const {
    if (m_bands.size() == 1) return {0, m_height};
    const Band& band = m_bands[index];
    const int first = std::max(band.first - 1, 0);
    const int end = std::min(band.first + band.count + 1, m_height);
    return {first, end - first};
}

std::size_t TextureBands::Upload(platform::Renderer& renderer, const platform::Bitmap& picture,
                                 std::size_t allowance) {
    std::size_t uploaded = 0;
    while (!IsUp() && uploaded + NextBytes() <= allowance) {
        uploaded += NextBytes();
        const Rows rows = HeldRows(m_up);
        // A texture that could not be made still advances m_up, so the loop moves on and does not
        // try that band again.
        m_bands[m_up++].texture = renderer.CreateTextureOfRows(picture, rows.first, rows.count);
    }
    return uploaded;
}

void TextureBands::UploadNext(platform::Renderer& renderer, const platform::Bitmap& rows) {
    if (!IsUp()) m_bands[m_up++].texture = renderer.CreateTextureOfRows(rows, 0, rows.height);
}

// A row beside a seam is written to both bands that hold it. If band 1 starts at row 205, a change
// to row 204 goes to row 204 of band 0 and row 0 of band 1.
void TextureBands::UpdateRows(platform::Renderer& renderer, const platform::Bitmap& rows, int first) {
    for (std::size_t index = 0; index < m_up; ++index) {
        const Rows held = HeldRows(index);
        const int begin = std::max(first, held.first);
        const int end = std::min(first + rows.height, held.first + held.count);
        if (begin < end && m_bands[index].texture != platform::TextureId::None)
            renderer.UpdateTextureRows(m_bands[index].texture, begin - held.first, rows, begin - first,
                                       end - begin);
    }
}

void TextureBands::Destroy(platform::Renderer& renderer) {
    for (std::size_t index = 0; index < m_up; ++index) renderer.DestroyTexture(m_bands[index].texture);
    m_bands.clear();
    m_up = 0;
}

void TextureBands::ShowIn(Raster& raster) const {
    raster.texture = platform::TextureId::None;
    raster.bands.reset();
    // After Destroy there are no bands and IsUp() is true, so emptiness needs its own test.
    if (!IsUp() || m_bands.empty()) return;
    if (m_bands.size() == 1) {
        raster.texture = m_bands.front().texture;
        return;
    }
    auto bands = std::make_shared<std::vector<RasterBand>>();
    const auto height = static_cast<float>(m_height);
    // From the bottom up, as texture coordinates run.
    for (std::size_t index = m_bands.size(); index-- > 0;) {
        const Band& band = m_bands[index];
        const Rows held = HeldRows(index);
        const auto rows = static_cast<float>(held.count);
        // The first two numbers are the bottom and top edges the band shows, in the picture's
        // coordinates. The last two are a factor and an offset that turn a picture coordinate v
        // into the band's own, v * factor + offset, counting the neighbours' rows it holds.
        bands->push_back({band.texture, 1 - static_cast<float>(band.first + band.count) / height,
                          1 - static_cast<float>(band.first) / height, height / rows,
                          1 - (height - static_cast<float>(held.first)) / rows});
    }
    raster.bands = std::move(bands);
}

}  // namespace vidovaro
