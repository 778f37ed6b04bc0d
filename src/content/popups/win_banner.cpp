/*
 * Builds a single banner that can show any of four headlines. The four labels lie on the same
 * spot, and each headline has an intro and an idle clip that animate its own label, the crown and
 * the stars while keeping the other labels invisible, so the clip that plays decides what is read.
 * Clips find their targets by node name, so a renamed node must be renamed in the clips too.
 */
#include "content/popups/win_banner.h"

#include "content/kit/widgets.h"
#include "engine/animation/animator.h"

namespace vidovaro::content {
namespace {

struct Headline {
    BigWinPopUp::Text type;
    /// Also the name of its node.
    const char* key;
};

constexpr Headline kHeadlines[] = {{BigWinPopUp::Text::BigWin, "MENU_BIG_WIN_TEXT"},
                                   {BigWinPopUp::Text::MegaWin, "MENU_MEGA_WIN_TEXT"},
                                   {BigWinPopUp::Text::SuperWin, "MENU_SUPER_WIN_TEXT"},
                                   {BigWinPopUp::Text::LevelWin, "MENU_LEVEL_WIN_TEXT"}};

// Stays at scale 0 until `time`, then grows to full size within 0.3 seconds.
Keyframes<float> PopAt(float time) {
    return {{time, 0}, {time + 0.3f, 1, KeyEase::Overshoot}};
}

AnimationClip Intro(const Headline& headline) {
    // The pops start 0.1 apart. The last one runs from 0.4 to 0.7, exactly the clip's length, so a
    // later start needs a longer clip.
    return AnimationClip::Once(BigWinPopUp::IntroName(headline.type), 0.7f)
        .Scale(headline.key, PopAt(0.1f))
        .Scale("Crown", PopAt(0.2f))
        .Scale("LeftStar", PopAt(0.3f))
        .Scale("RightStar", PopAt(0.4f));
}

AnimationClip Idle(const Headline& headline) {
    return AnimationClip::Loop(BigWinPopUp::IdleName(headline.type), 2)
        .Pulse(headline.key, 1.06f, 2)
        .Bob("Crown", {0, 12})
        .Pulse("LeftStar", 1.15f)
        .Pulse("RightStar", 1.15f, 2);
}

AnimationClip HidingOthers(AnimationClip clip, const Headline& shown) {
    for (const Headline& other : kHeadlines) {
        // A single key of 0 holds the label transparent for the whole clip. The idle clip needs
        // this as much as the intro, since all four labels stay active.
        if (other.type != shown.type) clip.Fade(other.key, {{0, 0}});
    }
    return clip;
}

}  // namespace

BigWinPopUp& WinBanner(Parent parent, const Place& place) {
    Node& node = Group(parent, "Banner", place);
    Picture(node, "LeftStar", "icons/star", At(-205, 112, 150)).Owner().SetRotation(18);
    Picture(node, "RightStar", "icons/star", At(205, 112, 150)).Owner().SetRotation(-18);
    Picture(node, "Crown", "popups/crown", At(0, 140));
    Picture(node, "popups/banner", At(0, -45));

    auto& banner = node.Add<BigWinPopUp>();
    banner.m_skel = node.Add<Animator>();
    for (const Headline& headline : kHeadlines) {
        // The key serves twice, as the node name that the clips look for and as the text to show.
        Label(node, headline.key, headline.key, Amount(104), At(0, -4, 620, 140));
        banner.m_skel->AddClip(HidingOthers(Intro(headline), headline));
        banner.m_skel->AddClip(HidingOthers(Idle(headline), headline));
    }

    auto& drop = node.Add<BigWinPopUpAnim>();
    drop.m_offsetOut = {0, 320};
    drop.m_scaleFactor = 0.6f;
    drop.m_speedFactor = 0.13f;
    banner.m_animHandler = drop;
    return banner;
}

}  // namespace vidovaro::content
