#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "framework/core/on_validate.h"

namespace vidovaro {

class Image;

/// Base of the components that dress an image for the country of the player's payment method.
class CountryImage : public ZupOnValidate {
public:
    /// The Image on the same node when it is not set.
    Handle<Image> m_image;

    /// Tells where that country is read. Until then it counts as US.
    static void SetCountrySource(std::function<std::string()> source);

    bool OnValidate() override;

protected:
    void OnEnable() override { Refresh(); }
    /// Calls Apply if the country has changed since the last call.
    void Refresh();
    /// `country` indexes the per-country arrays.
    virtual void Apply(Image& image, size_t country) = 0;

private:
    std::optional<std::string> m_country;
};

/// Shows a sprite per country.
class ZupLocalizerImage : public CountryImage {
public:
    /// In the order of CountryCode; a missing or null one changes nothing.
    std::vector<Sprite> m_sprs;
    bool m_updateSize = false;

private:
    void Apply(Image& image, size_t country) override;
};

/// Shows a colour per country.
class ZupLocalizerImageColor : public CountryImage {
public:
    /// In the order of CountryCode; a missing one, or one within 1e-5 of opaque black, changes nothing.
    std::vector<Color> m_cols;
    /// The image's colour before the last change.
    Color m_orgCol;

private:
    void OnCreate() override { Refresh(); }
    void Apply(Image& image, size_t country) override;
};

}  // namespace vidovaro
