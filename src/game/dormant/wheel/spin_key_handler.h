#pragma once

#include <vector>

#include "prizes/redeem/stage_widgets.h"

namespace vidovaro {

class Image;
class UILuckySpin;

/// The socket of one spin key.
class SpinKey : public Component {
public:
    Handle<Node> m_fillKey;

    void SetFill() { m_fillKey->SetActive(true); }
    void SetEmpty() { m_fillKey->SetActive(false); }
};

/// Shows the player's spin keys and, while there is none, the time until all come back.
class SpinKeyHandler : public Component {
public:
    static constexpr std::chrono::minutes m_keysMaxTime{90};
    static constexpr const char* TIME_FORMAT = "{0}h {1}m {2}s</color>";

    std::vector<Handle<SpinKey>> m_keys;
    Handle<Node> m_timerHolder;
    Handle<Image> m_timerMeter;
    Handle<Text> m_timerText;

    void SetUp(UILuckySpin& page);
    /// Takes the key of a spin; the last one starts the clock.
    void OnReward();

private:
    void OnFrame() override;
    void ShowKeys();

    Handle<UILuckySpin> m_owned;
    CountdownLabel m_countdown;
};

}  // namespace vidovaro
