/*
 * Dresses an image by country: Refresh asks a shared source for the code, turns it into an index
 * and hands that to the subclass's Apply.
 */
#include "framework/localisation/localizer_image.h"

#include "engine/graphics/image.h"
#include "framework/localisation/localizer.h"

namespace vidovaro {
namespace {

// One source serves all images. Setting it refreshes none of them, so it belongs before they are
// enabled.
std::function<std::string()> countrySource;

}  // namespace

void CountryImage::SetCountrySource(std::function<std::string()> source) {
    countrySource = std::move(source);
}

bool CountryImage::OnValidate() {
    if (!ZupOnValidate::OnValidate()) return false;
    if (!m_image) m_image = Owner().Get<Image>();
    return true;
}

void CountryImage::Refresh() {
    OnValidate();
    const std::string country = countrySource ? countrySource() : "";
    // m_country starts without a value, so even an empty code counts as a change the first time.
    // While there is no image nothing is recorded, and the next call tries again.
    if (!m_image || country == m_country) return;
    m_country = country;
    Apply(*m_image, static_cast<size_t>(theTavrosiLocalizer::GetCountryCode(country)));
}

void ZupLocalizerImage::Apply(Image& image, size_t country) {
    if (country >= m_sprs.size() || !m_sprs[country]) return;
    image.overrideSprite = m_sprs[country];
    if (m_updateSize) image.SetNativeSize();
}

void ZupLocalizerImageColor::Apply(Image& image, size_t country) {
    // Opaque black, give or take a rounding, means "keep the colour the image was built with".
    constexpr float kSameSquared = 1e-10f;
    if (country >= m_cols.size()) return;
    const Color& colour = m_cols[country];
    const Vec4 fromBlack{colour.r - kBlack.r, colour.g - kBlack.g, colour.b - kBlack.b, colour.a - kBlack.a};
    if (glm::dot(fromBlack, fromBlack) <= kSameSquared) return;
    // After a second change this holds the previous country's colour, not the initial one.
    m_orgCol = std::exchange(image.color, colour);
}

}  // namespace vidovaro
