#pragma once

#include "engine/graphics/sprite.h"
#include "game/dormant/wheel/dp_resources_manager.h"

namespace vidovaro {

class Image;
class Text;

/// A sector of the lucky wheel. It swells under the pointer, and further when it has won.
class SpinItem : public Component {
public:
    Handle<Node> m_holder;
    Handle<Image> m_icon;
    /// Names the reward. Its parent is the highlight, which shows only on the winning sector.
    Handle<Text> m_text;
    /// The amount, always in view.
    Handle<Text> m_text2;

    void SetReward(const SupplyBoxItem& reward, Sprite icon);
    const SupplyBoxItem& GetReward() const { return m_rewardItem; }
    /// Marks the sector as the one nearest the pointer.
    void SetCurrent(bool isCurrent) { m_isCurrent = isCurrent; }
    /// Highlights the sector, above its neighbours, if it is the current one.
    void ShowGlow();
    void ResetMe();

private:
    void OnEnable() override { ResetMe(); }
    void OnFrame() override;
    Node& Highlight() const;

    SupplyBoxItem m_rewardItem;
    bool m_isCurrent = false;
};

}  // namespace vidovaro
