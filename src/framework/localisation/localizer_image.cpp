#include "framework/localisation/localizer_image.h"

#include "engine/graphics/image.h"
#include "framework/localisation/localizer.h"

namespace vidovaro {
namespace {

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
    if (country >= m_cols.size() || m_cols[country] == kBlack) return;
    m_orgCol = std::exchange(image.color, m_cols[country]);
}

}  // namespace vidovaro
