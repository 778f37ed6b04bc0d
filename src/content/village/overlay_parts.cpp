/*
 * Builds three parts of the village's overlay: the result banner, the name input and the
 * celebration of a finished building. The last two lie on a curtain, a dimmed layer above the
 * pages, while the banner is a plain group. Each builder adds a component, stores in its fields
 * the nodes that change, and returns it with the visible part inactive.
 */
#include "content/village/overlay_parts.h"

#include "content/effects/effects.h"
#include "content/kit/kit.h"
#include "engine/graphics/canvas_group.h"
#include "engine/ui/text_input.h"
#include "framework/effects/combine_effect.h"
#include "game/village/input_player_name.h"
#include "game/village/show_finished_building.h"
#include "game/village/show_result_ui.h"

namespace vidovaro::content {

namespace {

/// Above the pages that are opened over the overlay.
constexpr int kAbovePagesOrder = 29'000;

/// A dimmed layer of its own, which takes all touches.
Node& Curtain(Parent parent, std::string name) {
    Node& layer = Group(parent, std::move(name));
    OwnLayer(layer, kAbovePagesOrder);
    Shade(layer, "Shade");
    // Callers go on adding children to the inactive layer, so the finished dialog or scene appears
    // as a whole when the layer is activated.
    return layer.SetActive(false);
}

}  // namespace

ShowResultUI& BuildResultBanner(Node& overlay) {
    auto& result = Group(overlay, "Result", Bottom(0, 1010)).Add<ShowResultUI>();
    // Only this child is hidden. The component sits on the parent, which stays active and can show
    // the banner.
    Node& banner = Group(result, "Banner", At(0, 0, 900, 200)).SetActive(false);
    // The group sits on the root of the banner, so its icons and text can be faded together.
    result.m_barCanvasGroup = banner.Add<CanvasGroup>();

    Node& icons = Group(banner, "IconBar", At(0, 200));
    Glow(icons, At(0, 0, 560));
    PopIn(Picture(icons, "village/medallion_sky", At(0, 0, 280)));
    result.m_iconBar = icons;
    // The attack and raid icons share one spot, so the two would cover each other if both were
    // shown.
    result.m_attackHolder = PopIn(Picture(icons, "icons/attack", At(0, 4, 190)), 0.1f).Owner();
    result.m_raidHolder = PopIn(Picture(icons, "icons/raid", At(0, 4, 190)), 0.1f).Owner();

    Picture(banner, "village/result_banner", At(0, 0));
    result.m_resultText = Label(banner, "ResultText", {}, Amount(92), At(0, 13, 660, 124));
    return result;
}

InputPlayerName& BuildNameInput(Node& overlay) {
    Node& layer = Curtain(overlay, "NameInput");
    // Here the component sits on the curtain itself, so it is inactive until that layer is
    // activated.
    auto& input = layer.Add<InputPlayerName>();
    Node& dialog = Dialog(layer, "MENU_RENAME_TITLE", {880, 620}, "").node;
    input.m_hintText = Label(dialog, "HintText", {}, Body(42), Top(0, 170, 740, 60));
    input.m_nameTextInput = TextField(dialog, "NameField", "MENU_NAME_PLACEHOLDER_TEXT", At(0, 20, 700, 116));
    // Neither stored in a field nor given a handler here, so its name is what identifies it; keep
    // the name when changing the dialog.
    TextButton(dialog, "InputOkButton", "MB_OK", Hue::Green, Bottom(0, 156, 380, 140));
    return input;
}

ShowFinishedBuilding& BuildFinishedBuilding(Node& overlay) {
    auto& finished = Group(overlay, "FinishedBuilding").Add<ShowFinishedBuilding>();
    // The curtain is a child of the component's node, so the component stays active while the
    // layer is hidden.
    Node& layer = Curtain(finished, "Holder");
    finished.m_holder = layer;

    Picture(layer, "kit/backdrop", Fill()).mode = ImageMode::Cover;
    Glow(layer, At(0, 60, 1100));
    // The stage pops in, not the picture, so the building's sprite can be replaced without
    // touching the effect.
    Node& stage = Group(layer, "Stage", At(0, 60));
    PopIn(stage);
    finished.m_image = Picture(stage, "Building", "", At(0, 0));
    PopIn(Ribbon(layer, "MENU_BUILDING_DONE_TITLE", At(0, 580, 900, 170)).Owner());
    Label(layer, "MENU_BUILDING_DONE_TEXT", Heading(46), At(0, -400, 900, 130));
    TextButton(layer, "NextBuildingButton", "MENU_NEXT_BUILDING_TEXT", Hue::Green, At(0, -580, 480, 150));
    finished.m_confetti = AddConfetti(layer);
    return finished;
}

}  // namespace vidovaro::content
