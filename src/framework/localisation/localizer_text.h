#pragma once

#include <string>

#include "framework/layout/zup_text.h"

namespace vidovaro {

/// Takes the text of the label on its node as a key, and shows that key's text from creation on.
class ZupLocalizerText : public ZupText {
public:
    std::string m_tag;

    void UpdateText();

protected:
    void OnCreate() override;
};

}  // namespace vidovaro
