#pragma once

#include <string>
#include <string_view>

#include "framework/layout/screen_resize.h"

namespace vidovaro {

class BuildingGraphic;
class Button;
class Canvas;
class CoinText;
class Image;
class Text;

/// The bar above a village: its owner's name, flag and coins, and a strip for news of attacks.
class TerritoryNameBar : public OnScreenResize {
public:
    static constexpr std::string_view NAME_FORMAT = "{0}<size=75%>_[{1}]</size>'s<size=75%>\n{2}</size>";
    static constexpr std::string_view NAME_FORMAT2 = "{0}'s<size=75%>\n{1}</size>";

    Handle<Canvas> m_canvas;
    /// Unfolds when the bar is shown.
    Handle<Node> m_holder;
    /// Kept as wide as the canvas.
    Handle<Node> m_bar;
    /// Its own sprite is the player's flag.
    Handle<Image> m_avatarImage;
    Handle<Text> m_nameText;
    Handle<CoinText> m_coinText;
    Handle<Node> m_infoBar;
    Handle<Text> m_infoText;
    Handle<Button> m_changeNameButton;

    void SetOwned(BuildingGraphic* owned);
    void UpdateName();
    /// Shows the news for five seconds.
    void ShowInfo(const std::string& text);
    void ShowBar(float delayTimer);

    /// Opens the name input, with a click, unless something else has the player's attention.
    void OnChangeNameClicked();
    void HandleOnStatusChanged(bool isPause);
    void EnableChangeNameButton() { AllowRenaming(true); }
    void DisableChangeNameButton() { AllowRenaming(false); }
    void OnResize() override;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void AllowRenaming(bool allow);
    Routine Unfold(float delay);
    Routine PresentInfo();

    Handle<BuildingGraphic> m_owned;
    TaskId m_infoRoutine{};
};

}  // namespace vidovaro
