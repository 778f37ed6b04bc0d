/*
 * Builds the loading screen as one node tree under the given scene. The row of symbols is animated
 * by a single looping clip that finds its targets by node name, so names and clip tracks are made
 * in the same loop.
 */
#include "content/loading/loading_screen.h"

#include <array>

#include "content/kit/kit.h"
#include "engine/animation/animator.h"

namespace vidovaro::content {
namespace {

void AddHoppingSymbols(Node& screen) {
    constexpr std::array kSymbols{"icons/coin", "icons/attack", "icons/shield", "icons/raid", "icons/chip"};
    Node& row = Group(screen, "Symbols", At(0, -700));
    auto wave = AnimationClip::Loop("Wave", 1.1f);
    for (float place = 0; const char* symbol : kSymbols) {
        const std::string name =
            Picture(row, std::to_string(row.ChildCount()), symbol, At(150 * (place - 2), 0, 124))
                .Owner()
                .Name();
        // Neighbours start 0.11 s apart and take 0.44 s to rise and land. The fifth starts at 0.44
        // and lands at 0.88, which leaves 0.22 s of rest in the 1.1 s loop. The increment waits
        // until here because the x position above reads the same place: 0 gives -300 and 4 gives
        // 300.
        const float start = 0.11f * place++;
        wave.Move(
            name,
            {{start, {0, 0}}, {start + 0.22f, {0, 56}, KeyEase::Out}, {start + 0.44f, {0, 0}, KeyEase::In}});
    }
    row.Add<Animator>().AddClip(std::move(wave)).m_defaultClip = "Wave";
}

}  // namespace

Node& BuildLoadingScreen(Node& scene) {
    Node& screen = Group(scene, "LoadingScreen");
    Picture(screen, "loading/backdrop", At(0, 0));
    Glow(screen, At(0, 330, 1150), palette::kLilac);
    PopIn(Picture(screen, "Logo", "loading/logo", At(0, 360)));
    Label(screen, "MENU_TAGLINE_TEXT", Heading(56), At(0, 70, 900, 80));
    AddHoppingSymbols(screen);
    Label(screen, "MENU_LOADING_TEXT", Note(42), At(0, -830, 600, 60));
    return screen;
}

}  // namespace vidovaro::content
