/*
 * Loads the table of payment methods once, on first use, and keeps a copy of the row selected for
 * the player's country. Without a usable table the texts stay empty.
 */
#include "prizes/rules/payment_method.h"

#include "framework/tags/tag_file.h"
#include "platform/log.h"

namespace vidovaro {

PaymentMethodHandler& PaymentMethodHandler::I() {
    static PaymentMethodHandler handler = [] {
        TagFile table;
        if (table.LoadResource("PaymentText/PaymentMethod") != TagFile::Result::Parsed) table.m_root.Clear();
        return PaymentMethodHandler(table);
    }();
    return handler;
}

PaymentMethodHandler::PaymentMethodHandler(const TagFile& table) {
    const TagDir* rows = table.GetDir("CASHOUT_METHOD");
    if (!rows) return;
    for (const auto& line : rows->Lines()) {
        // The four texts below are dereferenced unchecked, so a shorter row has to be skipped
        // first.
        if (line->m_tags.size() < 4) continue;
        const auto text = [&](size_t index) { return *line->GetArgString(index); };
        m_paymentMethods.push_back({line->m_name, text(0), text(1), text(2), text(3)});
        // Kept as a copy, since a pointer into the vector would dangle when it grows.
        if (line->m_name == "DEFAULT") m_defaultMethod = m_paymentMethods.back();
    }
    _currMethod = m_defaultMethod;
}

void PaymentMethodHandler::SetCountry(std::string_view code) {
    const auto row = std::ranges::find(m_paymentMethods, code, &PaymentMethod::_country);
    if (row == m_paymentMethods.end()) platform::Log("Can not find PaymentMethod " + std::string(code));
    // Assigned in place, so a reference obtained from Method() shows the new country's texts.
    _currMethod = row == m_paymentMethods.end() ? m_defaultMethod : *row;
}

}  // namespace vidovaro
