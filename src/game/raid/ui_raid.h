#pragma once

#include <vector>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class CombineEffect;
class MoneyEffectHelper;
class RaidKeyHandler;
class SafeBoxNode;
class StoleMoneyCounter;
class Text;

/// The raid: three keys for four of the opponent's safes, one of which is empty.
class UIRaid : public TavrosiUIPage {
public:
    Handle<RaidKeyHandler> m_raidKeyHandler;
    /// Four.
    std::vector<Handle<SafeBoxNode>> m_boxNodes;
    Handle<MoneyEffectHelper> m_moneyEffect;
    Handle<CombineEffect> m_noMoneyEffect;
    Handle<StoleMoneyCounter> m_moneyCounter;
    Handle<Node> m_stoleCoinsBar;
    Handle<Text> m_stoleCoinsText;

    void Enable(bool enable) override;
    void OnButtonClicked(Button& button) override;

    /// Closes the safes and fills them from the opponent's coins.
    void UpdateStatus(bool reset);
};

}  // namespace vidovaro
