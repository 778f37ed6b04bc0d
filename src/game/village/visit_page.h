#pragma once

#include <string>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class BuildingGraphic;

/// What the attack and raid pages share: they play on an opponent's village, and closing them, by cancelling
/// too, brings the player's village back.
class VisitPage : public TavrosiUIPage {
public:
    /// The "CancelUpgradeButton", shown while the player may still leave.
    Handle<Node> m_cancelButton;

    void Enable(bool enable) override;

protected:
    void OnCreate() override;

    /// The page has opened on the opponent's village.
    virtual void Arrive() = 0;
    /// The page has closed.
    virtual void Leave() = 0;

    static BuildingGraphic& Opponent();
    /// Puts the outcome on the overlay's bottom bar, whose OK button closes this page.
    void ShowOutcome(const std::string& text);

    /// Shows a banner at its anchored origin, growing with a bounce.
    static Routine PopIn(Handle<Node> banner);
    /// Shrinks a banner away as it falls by `distance`, and hides it.
    static Routine DropAway(Handle<Node> banner, float distance);

private:
    bool m_isVisiting = false;
};

}  // namespace vidovaro
