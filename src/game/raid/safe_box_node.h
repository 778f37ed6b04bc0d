#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/village/village_rules.h"

namespace vidovaro {

class Button;
class Image;

/// The turning glow behind a closed safe.
class SafeBoxCircle : public Component {
public:
    Handle<Image> m_image;

    void ResetMe();
    /// Bursts outward and vanishes.
    void SetOut() { StartRoutine(Burst()); }

protected:
    void OnFrame() override;

private:
    Routine Burst();

    std::optional<Vec2> m_orgScale;
};

/// One safe of the raid page, on the node of its button.
class SafeBoxNode : public Component {
public:
    using Gem = VillageRules::Safe::Gem;

    Handle<Button> m_safeButton;
    Handle<Node> m_closedBox;
    Handle<Node> m_openBox;
    /// Shown in an open safe that holds coins.
    Handle<Node> m_loot;
    Handle<SafeBoxCircle> m_circle;

    void Open();
    void Close() { ResetMe(); }
    void ResetMe();
    bool IsOpened() const { return m_isOpened; }

    void Fill(VillageRules::Safe content) { m_content = content; }
    void SetCoins(int coins) { m_content.coins = coins; }
    int GetCoins() const { return m_content.coins; }
    bool HaveCoins() const { return GetCoins() > 0; }

    bool IsNoneCurrency() const { return m_content.gem == Gem::None; }
    bool IsPPCurrency() const { return m_content.gem == Gem::Pearl; }
    bool IsAMCurrency() const { return m_content.gem == Gem::Amber; }
    void SetNoneCurrency() { m_content.gem = Gem::None; }
    void SetPPCurrency() { m_content.gem = Gem::Pearl; }
    void SetAMCurrency() { m_content.gem = Gem::Amber; }

private:
    void SetOpened(bool opened);

    bool m_isOpened = false;
    VillageRules::Safe m_content;
};

}  // namespace vidovaro
