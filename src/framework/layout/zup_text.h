#pragma once

#include <string>

#include "framework/core/on_validate.h"

namespace vidovaro {

class Text;

/// Reads and writes a label that may be missing.
class ZupText : public ZupOnValidate {
public:
    /// The Text on the same node when it is not set.
    Handle<Text> m_text;

    bool OnValidate() override;

    std::string GetText();
    void SetText(std::string text);
    /// White without a label.
    Color GetColor();
    void SetColor(Color color);

private:
    Text* Label();
};

}  // namespace vidovaro
