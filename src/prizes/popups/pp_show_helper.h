#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "prizes/rules/currency.h"

namespace vidovaro {

/// Holds one request for the cash popup until its page is ready to show it. See UIPPAdd::ShowPPUI.
class PPShowHelper {
public:
    static PPShowHelper& I();

    /// Ignored while a request is held or the prize economy is off.
    void SetShow(std::string_view currency, std::string_view eventName, bool isFree, float overrideCarats);
    void SetPPShow(std::string_view eventName, bool isFree, float overrideCarats);
    void SetAMShow(std::string_view eventName, bool isFree, float overrideCarats);
    /// Pearl for an event that ends in its tag, else Amber.
    void SetShow(std::string_view eventName, bool isFree, float overrideCarats);

    /// Uses the request up, unless the prize economy is off. True when the popup opened.
    bool ShowUI();
    void Reset() { m_request.reset(); }
    bool IsFilled() const { return m_request.has_value(); }
    bool IsPP() const;

    /// The currency's name and event tag, such as "PearlPP".
    static std::string GetEventName(Currency currency, std::string_view eventName = {});

private:
    struct Request {
        std::string currency;
        std::string event;
        bool isFree = false;
        float overrideCarats = -1;
    };

    std::optional<Request> m_request;
};

}  // namespace vidovaro
