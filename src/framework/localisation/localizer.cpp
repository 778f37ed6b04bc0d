#include "framework/localisation/localizer.h"

#include "engine/core/prefs.h"
#include "engine/scene/scenes.h"
#include "framework/localisation/localizer_text.h"
#include "framework/tags/tag_file.h"

namespace vidovaro {
namespace {

using CountryCode = theTavrosiLocalizer::CountryCode;

constexpr int kCountryCount = static_cast<int>(CountryCode::COUNT);
constexpr std::string_view kDefaultCountry = "US";

}  // namespace

theTavrosiLocalizer& theTavrosiLocalizer::I() {
    // OnCreate has to run within Add, because it sets the _i that the next line reads.
    if (!_i) Scenes::Persistent().AddChild("theLocalizer").Add<theTavrosiLocalizer>();
    return *_i;
}

void theTavrosiLocalizer::OnCreate() {
    // A second instance destroys its own node, so the first one and its table stay in use.
    if (_i) return Owner().Destroy();
    _i = this;
    Scenes::KeepAcrossLoads(Owner());
    // The stored text becomes part of a path, so only a real country code may pass.
    const std::string code = GetCountryCodeStr();
    if (TryGetCountryCode(code) != CountryCode::NONE) Add(Format("PPText/{0}/Menu", code));
}

std::string theTavrosiLocalizer::GetText(std::string_view key) const {
    const auto found = m_dTags.find(key);
    return found == m_dTags.end() ? std::string() : found->second;
}

bool theTavrosiLocalizer::Add(std::string_view resourcePath, bool setAside) {
    TagFile file;
    if (file.LoadResource(resourcePath) != TagFile::Result::Parsed) return false;
    for (const auto& line : file.m_root.Lines()) {
        std::string text = line->GetArgString(0).value_or("");
        if (setAside) {
            // These texts keep a raw backslash and n, since only AddText converts them.
            m_tempList.push_back({line->m_name, std::move(text)});
        } else {
            AddText(line->m_name, std::move(text));
        }
    }
    return !file.m_root.Lines().empty();
}

void theTavrosiLocalizer::AddText(std::string key, std::string text) {
    // The search resumes at the new line break, which cannot match again, so the loop ends.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, 1, '\n');
    // A key that is loaded again takes the newer text.
    m_dTags.insert_or_assign(std::move(key), std::move(text));
}

void theTavrosiLocalizer::Register(ZupLocalizerText& widget) {
    // Dropping dead handles and an earlier entry of this widget keeps each widget in the list
    // once.
    std::erase_if(m_localizeTexts, [&](const auto& known) { return !known || known == &widget; });
    m_localizeTexts.emplace_back(&widget);
    widget.UpdateText();
}

void theTavrosiLocalizer::UpdateAllTexts() {
    for (const auto& widget : m_localizeTexts) {
        if (widget) widget->UpdateText();
    }
}

std::string theTavrosiLocalizer::GetCountryCodeStr() {
    return Prefs::GetString(CountryCodeTag, kDefaultCountry);
}

void theTavrosiLocalizer::SetCountryCode(std::string_view code) {
    Prefs::SetString(CountryCodeTag, code);
}

CountryCode theTavrosiLocalizer::GetCountryCode(std::string_view code) {
    const CountryCode country = TryGetCountryCode(code);
    return country == CountryCode::NONE ? CountryCode::US : country;
}

CountryCode theTavrosiLocalizer::TryGetCountryCode(std::string_view code) {
    for (int index = 0; index < kCountryCount; ++index) {
        if (EqualsIgnoreCase(code, NameOf(CountryCode{index}))) return CountryCode{index};
    }
    return CountryCode::NONE;
}

std::string_view theTavrosiLocalizer::NameOf(CountryCode code) {
    constexpr size_t kLetters = 2;
    const int index = static_cast<int>(code);
    // Each name takes two letters and a slash, so ES, at index 1, starts at 3. HEADER_HELPER must
    // therefore keep the order of the enum. The range test stops NONE (-1) and COUNT (13).
    return index >= 0 && index < kCountryCount ? HEADER_HELPER.substr(index * (kLetters + 1), kLetters) : "";
}

std::string Localised(std::string_view key) {
    return theTavrosiLocalizer::I().GetText(key);
}

}  // namespace vidovaro
