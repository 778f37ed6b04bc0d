#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vidovaro {

class Texture;
struct SpriteSource;

/// A picture that images, particles and texts show. A cheap value; the default one is null.
class Sprite {
public:
    Sprite() = default;

    /// "kit/panel" is assets/art/kit/panel.svg. The root's width and height are the natural size, and its
    /// data-border="left bottom right top" the nine-slice border. A missing asset is reported by name, and
    /// gives a magenta placeholder.
    static Sprite Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// Shows the texture as it is at the time of drawing, at one unit a pixel.
    static Sprite FromTexture(std::shared_ptr<Texture> texture);

    explicit operator bool() const { return m_source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for a null sprite and for a texture's.
    const std::string& Name() const;
    /// The natural size in canvas units; zero for a null sprite.
    Vec2 Size() const;
    Margins Border() const { return m_border; }
    Sprite WithBorder(Margins border) const { return {m_source, border}; }

    const std::shared_ptr<const SpriteSource>& Source() const { return m_source; }

private:
    Sprite(std::shared_ptr<const SpriteSource> source, Margins border)
        : m_source(std::move(source)), m_border(border) {}

    std::shared_ptr<const SpriteSource> m_source;
    Margins m_border;
};

}  // namespace vidovaro
