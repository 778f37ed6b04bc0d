#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// Keeps a part of a page shifted by `m_bannerOffset` while there is no banner.
class UINoBannerHelper final : public Component {
public:
    Handle<Node> m_holder;
    Vec2 m_bannerOffset{0, 110};

    /// The game never shows a banner.
    static bool IsBannerHide() { return true; }

private:
    void OnEnable() override;
    void OnFrame() override;

    Vec2 Target() const { return IsBannerHide() ? m_bannerOffset : Vec2{0}; }
};

/// Marks the banner's place in a layout, and removes itself as the layout comes to life.
class UIBannerPlaceHolder final : public Component {
public:
    /// A placeholder registered here is hidden whenever the banner changes. The game registers none.
    static inline Handle<UIBannerPlaceHolder> _i;

    static void ShowBanner() { HideBanner(); }
    static void HideBanner();

private:
    void OnCreate() override { Owner().Destroy(); }
};

}  // namespace vidovaro
