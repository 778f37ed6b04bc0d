#pragma once

#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

class Text;

/// Base of the counters. A collect animation makes one show passing amounts through SetCarats.
class CurrencyText : public Component {
public:
    static constexpr const char* DIGIT_FORMAT = "{0:n2}";
    static constexpr const char* DIGIT_FORMAT2 = "{0:n0}";
    static constexpr const char* DIGIT_F_FORMAT = "{0:n2}";

    Handle<Text> m_text;

    /// Shows the stored amount at once.
    virtual void ResetMe() {}
    virtual void SetCarats(float /*carats*/) {}
    virtual void SetCarats(int /*coins*/) {}

    /// "1,234.50".
    static std::string DigitIntFormat(float amount);
    static std::string DigitFFormat(float amount);
    static std::string DigitIntFormat2(int amount);
    /// "1,234".
    static std::string DigitIntFormat3(int amount);
};

}  // namespace vidovaro
