#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/component.h"

namespace vidovaro {

class ZupLocalizerText;

/// The texts of the player's country by key, and the stored country code.
class theTavrosiLocalizer : public Component {
public:
    /// Its order is that of every per-country array.
    enum class CountryCode { NONE = -1, DE, ES, FR, ID, JP, KR, PH, PT, RU, TH, TW, US, VN, COUNT };

    static constexpr std::string_view HEADER_HELPER = "DE/ES/FR/ID/JP/KR/PH/PT/RU/TH/TW/US/VN";
    static constexpr std::string_view CountryCodeTag = "ZUPVORNEL_CountryCodeTag";

    struct LocalizerTemp {
        std::string m_tag;
        std::string m_text;
    };

    /// What `Add` set aside instead of entering it in the table.
    std::vector<LocalizerTemp> m_tempList;

    /// Creates the localiser and loads the menu texts on first use.
    static theTavrosiLocalizer& I();
    static theTavrosiLocalizer& Initialize() { return I(); }

    /// Empty for a missing key.
    std::string GetText(std::string_view key) const;
    /// Adds the lines of a tag-file resource; false when it does not load or has none.
    bool Add(std::string_view resourcePath, bool setAside = false);
    /// A backslash and an n in `text` become a line break.
    void AddText(std::string key, std::string text);
    /// Refreshes the widget now and at every UpdateAllTexts.
    void Register(ZupLocalizerText& widget);
    void UpdateAllTexts();

    static std::string GetCountryCodeStr();
    static bool IsCountryCodeSet() { return !GetCountryCodeStr().empty(); }
    /// Does not change the texts that are loaded already.
    static void SetCountryCode(std::string_view code);
    /// Matches in any case; US for an unknown text.
    static CountryCode GetCountryCode(std::string_view code);
    /// Matches in any case; NONE for an unknown text.
    static CountryCode TryGetCountryCode(std::string_view code);
    static CountryCode GetCurrCountryCode() { return GetCountryCode(GetCountryCodeStr()); }
    /// "US" for US; empty for NONE and COUNT.
    static std::string_view NameOf(CountryCode code);
    static CountryCode GetCountryCodeFromSystemLanguage() { return CountryCode::US; }
    static void SetCountryCodeFromSystemLanguage() {
        SetCountryCode(NameOf(GetCountryCodeFromSystemLanguage()));
    }

    static bool IsUS() { return GetCurrCountryCode() == CountryCode::US; }
    static bool IsID() { return GetCurrCountryCode() == CountryCode::ID; }
    static bool IsTH() { return GetCurrCountryCode() == CountryCode::TH; }
    static bool IsJP() { return GetCurrCountryCode() == CountryCode::JP; }
    static bool IsVN() { return GetCurrCountryCode() == CountryCode::VN; }
    static bool IsRU() { return GetCurrCountryCode() == CountryCode::RU; }
    static bool IsPH() { return GetCurrCountryCode() == CountryCode::PH; }
    static bool IsDE() { return GetCurrCountryCode() == CountryCode::DE; }
    static bool IsES() { return GetCurrCountryCode() == CountryCode::ES; }
    static bool IsKR() { return GetCurrCountryCode() == CountryCode::KR; }
    static bool IsTW() { return GetCurrCountryCode() == CountryCode::TW; }
    static bool IsFR() { return GetCurrCountryCode() == CountryCode::FR; }
    static bool IsBR() { return GetCurrCountryCode() == CountryCode::PT; }
    static bool IsVNCountryCode(std::string_view code) { return GetCountryCode(code) == CountryCode::VN; }
    static bool IsJPCountryCode(std::string_view code) { return GetCountryCode(code) == CountryCode::JP; }

protected:
    void OnCreate() override;

private:
    static inline Handle<theTavrosiLocalizer> _i;

    std::map<std::string, std::string, std::less<>> m_dTags;
    std::vector<Handle<ZupLocalizerText>> m_localizeTexts;
};

/// The text of a key; empty when the key is missing.
std::string Localised(std::string_view key);

/// The text of a key with its numbered places filled; see Format.
template <class First, class... Rest>
std::string Localised(std::string_view key, const First& first, const Rest&... rest) {
    return Format(Localised(key), first, rest...);
}

}  // namespace vidovaro
