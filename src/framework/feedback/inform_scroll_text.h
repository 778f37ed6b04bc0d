#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

class Text;

/// A one-line ticker: each line rises into the bar, stays, and leaves at the top. The bar should clip it.
class InformScrollText : public Component {
public:
    using OnChanged = std::function<void()>;
    static constexpr float MOV_TIMER = 0.35f;

    Handle<Text> m_text;
    Handle<Node> m_mainBar;

    /// `callBack` is asked for each next line, and gives it through SetText.
    void SetCallBack(OnChanged callBack) { m_onChanged = std::move(callBack); }
    void SetText(const std::string& text);
    /// The seconds from a line's start until it leaves.
    void SetTimer(float timer) { m_timer = timer; }
    virtual void OnChangeText();

protected:
    void OnFrame() override;

private:
    float m_timer = 6;
    float m_time = 0;
    OnChanged m_onChanged;
};

}  // namespace vidovaro
