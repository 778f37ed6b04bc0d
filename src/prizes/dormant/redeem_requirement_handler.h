#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class TavrosiPackageEntity;
class Text;
class UIPPPackage;
class VideoAdButtonBehavior;

/// A panel that lists the conditions that the reward rules set on an item.
class UIPPRedeemRequirementHandler : public Component {
public:
    /// Only shows the item; it runs no order.
    Handle<UIPPPackage> m_redeemPackage;
    Handle<Text> m_req1Text;
    Handle<Text> m_req2Text;
    Handle<VideoAdButtonBehavior> m_gotoRedeemButton;

    void Show(const TavrosiPackageEntity& item);
    void Hide() { Owner().SetActive(false); }
    /// Whether the item can be bought; if not, the button wobbles.
    bool GotoRedeem();
    UIPPPackage* GetPackage() const { return m_redeemPackage; }

private:
    int DAY = 0;
    int VIDEOS = 0;
};

}  // namespace vidovaro
