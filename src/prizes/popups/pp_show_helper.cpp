/*
 * Keeps at most one request for the cash popup and opens the popup on demand. The shorter setters
 * choose a currency and end in the SetShow that stores, where the first request wins until ShowUI
 * or Reset removes it.
 */
#include "prizes/popups/pp_show_helper.h"

#include "prizes/popups/ui_pp_add.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

using namespace TavrosiPPCardHandler;

PPShowHelper& PPShowHelper::I() {
    static PPShowHelper helper;
    return helper;
}

void PPShowHelper::SetShow(std::string_view currency, std::string_view eventName, bool isFree,
                           float overrideCarats) {
    // A request with an empty currency or event name is dropped too, so a held one has both.
    if (m_request || !IsPPEnabled() || currency.empty() || eventName.empty()) return;
    m_request = {std::string(currency), std::string(eventName), isFree, overrideCarats};
}

void PPShowHelper::SetPPShow(std::string_view eventName, bool isFree, float overrideCarats) {
    SetShow(_Pearl, eventName, isFree, overrideCarats);
}

void PPShowHelper::SetAMShow(std::string_view eventName, bool isFree, float overrideCarats) {
    SetShow(_Amber, eventName, isFree, overrideCarats);
}

void PPShowHelper::SetShow(std::string_view eventName, bool isFree, float overrideCarats) {
    SetShow(eventName.ends_with(EventTagOf(Currency::Pearl)) ? _Pearl : _Amber, eventName, isFree,
            overrideCarats);
}

bool PPShowHelper::ShowUI() {
    if (!m_request || !IsPPEnabled()) return false;
    // Taken out before the popup opens, so the slot is already free for a new request meanwhile. A
    // popup that then declines to open has still used the request up.
    const Request request = *std::exchange(m_request, std::nullopt);
    return UIPPAdd::ShowPPUI(request.currency, request.event, request.isFree, request.overrideCarats);
}

bool PPShowHelper::IsPP() const {
    // Also false when no request is held; IsFilled tells that case from another currency.
    return m_request && m_request->currency == _Pearl;
}

std::string PPShowHelper::GetEventName(Currency currency, std::string_view /*eventName*/) {
    return std::string(NameOf(currency)).append(EventTagOf(currency));
}

}  // namespace vidovaro
