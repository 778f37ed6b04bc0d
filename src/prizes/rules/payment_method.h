#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vidovaro {

class TagFile;

/// How a country's wallets and their unit are named on screen.
struct PaymentMethod {
    /// A country code, or "DEFAULT".
    std::string _country;
    std::string _wallet1;
    std::string _wallet2;
    std::string _currencyEnglishName;
    std::string _currencySymbol;

    bool IsWallet1PP() const { return _wallet1 == "Pearl"; }
    bool IsWallet2AM() const { return _wallet2 == "Amber"; }
    bool IsCountry(std::string_view code) const { return _country == code; }
};

/// The table of payment methods and the player's row in it.
class PaymentMethodHandler {
public:
    /// The game's table, "PaymentText/PaymentMethod".
    static PaymentMethodHandler& I();

    /// Reads the rows and selects the default one.
    explicit PaymentMethodHandler(const TagFile& table);

    /// Selects the row of exactly that code, or else the default one.
    void SetCountry(std::string_view code);
    /// All its texts are empty when the table has no row to select.
    const PaymentMethod& Method() const { return _currMethod; }

private:
    PaymentMethod _currMethod;
    PaymentMethod m_defaultMethod;
    std::vector<PaymentMethod> m_paymentMethods;
};

}  // namespace vidovaro
