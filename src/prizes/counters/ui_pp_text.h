#pragma once

#include <optional>

#include "prizes/counters/currency_text.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

/// The counter of a currency in the current wallet, and the formats in which such amounts are written.
class UIPPText : public CurrencyText {
public:
    Currency m_currency = Currency::Pearl;

    void ResetMe() override;
    using CurrencyText::SetCarats;
    void SetCarats(float carats) override;
    /// Writes the stored amount into the label, as the counter does once it is enabled, and does nothing
    /// else.
    void FillText();

    /// The carat's inline symbol and its abbreviation.
    static const std::string& Sym();
    static const std::string& Code();

    /// "1,234.50".
    static std::string GetCaratsFormatText(float carats) { return DigitFFormat(carats); }
    static std::string GetCurrencyText(float carats) { return DigitFFormat(carats); }
    /// The symbol, then the amount.
    static std::string GetCurrencySymbolText(float carats) { return Sym() + DigitFFormat(carats); }
    static std::string GetCaratsFormatWithSymText(float carats) { return GetCurrencySymbolText(carats); }
    static std::string GetCaratsFormatWithSymText(int carats) { return Sym() + DigitIntFormat2(carats); }
    static std::string GetCaratsIntText(int carats) { return Sym() + std::to_string(carats) + "</size>"; }
    /// The amount, then the abbreviation at half size.
    static std::string GetCaratsText(float carats);
    /// The same with the abbreviation at nearly full size.
    static std::string GetCaratsText2(float carats);
    static std::string GetCaratsPlusText(float carats) { return "+" + GetCaratsText(carats); }

    static std::string GetDiaSymbolText(int amount) { return "<sprite=1> " + DigitIntFormat3(amount); }
    static std::string GetDiaSymbolText(float amount) { return "<sprite=1> " + DigitFFormat(amount); }
    static std::string GetDiaSymbolTextFront(int amount) { return DigitIntFormat3(amount) + " <sprite=1>"; }
    static std::string GetGoldSymbolText(int amount) { return "<sprite=2> " + DigitIntFormat3(amount); }
    static std::string GetGoldSymbolText(float amount) { return "<sprite=2> " + DigitFFormat(amount); }

    /// "12.05" for 1205 hundredths.
    static std::string GetPPCardText(int cents);
    static float CaratsConvert(float carats) { return carats; }

protected:
    void OnEnable() override { m_carats.reset(); }
    void OnFrame() override;

private:
    /// The balance as last read, which during a count-up is ahead of the label.
    std::optional<float> m_carats;
};

}  // namespace vidovaro
