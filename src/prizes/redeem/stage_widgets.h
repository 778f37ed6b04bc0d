#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "prizes/record/dumbrel_user_data.h"

namespace vidovaro {

class CombineEffect;
class TavrosiPackageEntity;
class Text;

/// Writes a countdown's hours, minutes and seconds into a label, only when they change.
class CountdownLabel {
public:
    void Show(Text& label, std::string_view format, TimeSpan left);
    /// Says that the time left is not known yet, as before the time service has answered.
    void ShowUnknown(Text& label);

private:
    std::optional<SpanParts> m_shown;
    bool m_unknown = false;
};

/// The part of an item's row that is shown during one stage.
class StageWidget : public Component {
public:
    Handle<TavrosiPackageEntity> m_owned;

    virtual void SetOwned(TavrosiPackageEntity& item);
    /// Reads the stage's state afresh, and ends the stage if it is over.
    virtual void UpdateAmount() {}
};

/// The processing stage of the normal wallet, which the page's button passes.
class SkarrowCurrencyTobePaid final : public StageWidget {};

/// The stage before the transfer, which the page's button passes.
class CurrencyWaitingForTransfer final : public StageWidget {};

/// Counts the transfer down.
class CurrencyTransferring final : public StageWidget {
public:
    Handle<Text> m_dayLeftText;

    void UpdateAmount() override;

private:
    void OnFrame() override;

    bool m_isCounting = false;
    /// Read once the time service has answered.
    std::optional<DateTime> m_start;
    CountdownLabel m_countdown;
};

/// Says for a few seconds that the amount was returned.
class CurrencyTransferFailed final : public StageWidget {
    void OnEnable() override { m_time = 0; }
    void OnFrame() override;

    float m_time = 0;
};

/// Shows for a few seconds the prize that was granted.
class CongratsHandler final : public StageWidget {
public:
    Handle<Text> m_prizeText;
    Handle<CombineEffect> m_effect;

    void UpdateText();
    void UpdateAmount() override { UpdateText(); }

private:
    void OnEnable() override;
    void OnFrame() override;

    float m_time = 0;
};

/// The steps from request to prize, with those passed and the present one marked.
class StageTrack final : public Component {
public:
    struct Step {
        RedeemStage stage;
        Handle<Node> passedMark;
        Handle<Node> presentMark;
        /// The way from the step before; the first has none.
        Handle<Node> reachedLine;
    };

    /// In the order in which they are walked.
    std::vector<Step> m_steps;

    void Show(RedeemStage stage);
};

}  // namespace vidovaro
