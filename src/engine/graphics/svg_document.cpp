#include "engine/graphics/svg_document.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace vidovaro {
namespace {

constexpr float kLargestSize = 16384;

/// What follows the opening quote of an attribute of `tag`; empty when it has none of that name.
std::string_view AttributeOf(std::string_view tag, std::string_view name) {
    const std::string key = std::string(name) + '=';
    for (auto at = tag.find(key, 1); at != std::string_view::npos; at = tag.find(key, at + 1)) {
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        return tag.substr(std::min(tag.size(), at + key.size() + 1));
    }
    return {};
}

/// Up to four numbers from the start of `text`; the rest are 0.
Vec4 NumbersOf(std::string_view text) {
    Vec4 numbers{0};
    for (int i = 0; i < Vec4::length(); ++i) {
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,")));
        const char* end = std::from_chars(text.data(), text.data() + text.size(), numbers[i]).ptr;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

bool IsUsableSize(Vec2 size) {
    return size.x >= 1 && size.y >= 1 && size.x <= kLargestSize && size.y <= kLargestSize;
}

}  // namespace

std::optional<SvgDocument> SvgDocument::Parse(std::string text) {
    const auto begin = text.find("<svg");
    const auto end = text.find('>', begin);
    if (end == std::string::npos) return std::nullopt;
    const std::string_view root = std::string_view(text).substr(begin, end - begin);

    SvgDocument document;
    const Vec4 viewBox = NumbersOf(AttributeOf(root, "viewBox"));
    document.m_hasViewBox = viewBox.z > 0;
    document.m_size = {NumbersOf(AttributeOf(root, "width")).x, NumbersOf(AttributeOf(root, "height")).x};
    if (!IsUsableSize(document.m_size)) document.m_size = {viewBox.z, viewBox.w};
    if (!IsUsableSize(document.m_size)) return std::nullopt;

    const Vec4 border = NumbersOf(AttributeOf(root, "data-border"));
    document.m_border = {border.x, border.y, border.z, border.w};
    if (const float largest = NumbersOf(AttributeOf(root, "data-largest-copy")).x; largest >= 1)
        document.m_largestCopy = largest;
    document.m_attributesEnd = root.ends_with('/') ? end - 1 : end;
    document.m_text = std::move(text);
    return document;
}

// The rasteriser's own scaling rounds the size up, which leaves a half-covered last row and column.
// Attributes appended to the root override the earlier ones, and make the picture end exactly on the pixel
// grid.
platform::Bitmap SvgDocument::Rasterise(int width, int height) const {
    std::string attributes =
        fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
    if (!m_hasViewBox) attributes += fmt::format(R"( viewBox="0 0 {} {}")", m_size.x, m_size.y);
    auto bitmap = platform::RasteriseSvg(std::string(m_text).insert(m_attributesEnd, attributes));
    return bitmap ? std::move(*bitmap) : platform::Bitmap(width, height);
}

}  // namespace vidovaro
