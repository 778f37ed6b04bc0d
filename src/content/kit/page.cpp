/*
 * Assembles the large frames that content is put into: page roots, dialogs, headers, shades and
 * toasts. A page starts in PageNode, which adds the layer and the backing before it hands the node
 * back, so whatever the caller adds comes after the backing among the children. Dialog and Header
 * then supply a title and an optional close button, and return the node to build on. Toasts are
 * laid out around one fixed panel size, which BelowDialog also uses to work out its distance.
 */
#include "content/kit/page.h"

#include "content/kit/buttons.h"
#include "content/kit/motion.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "framework/core/type_name.h"
#include "framework/feedback/popup_text.h"
#include "framework/touch/radius_raycaster.h"

namespace vidovaro::content {
namespace {

constexpr float kWidestRibbon = 760;
constexpr float kCloseSize = 116;
// Narrow enough to leave the side columns of buttons in sight, and no taller than a page's header.
constexpr Vec2 kToastSize{740, 190};

/// A gradient with a few sparkles: one small texture and little overdraw, however large the screen.
void PaintBackdrop(Image& ground) {
    ground.color = kWhite;
    ground.sprite = Sprite::Load("kit/backdrop");
    // Each is a fraction of the screen's width and height, and a size.
    constexpr Vec3 kSparkles[] = {{0.06f, 0.84f, 56}, {0.31f, 0.87f, 30}, {0.93f, 0.8f, 44},
                                  {0.72f, 0.73f, 28}, {0.03f, 0.58f, 32}, {0.97f, 0.49f, 36},
                                  {0.14f, 0.36f, 48}, {0.86f, 0.24f, 60}, {0.05f, 0.13f, 40},
                                  {0.52f, 0.17f, 28}, {0.28f, 0.04f, 34}, {0.95f, 0.05f, 30}};
    // The same point serves as both anchors, so a sparkle keeps its relative spot and a fixed size
    // on any screen: {0.06, 0.84, 56} is 56 across, and on a ground 1000 wide its centre is 60
    // from the left.
    for (const Vec3& sparkle : kSparkles) {
        const Vec2 anchor{sparkle};
        Picture(ground, "kit/sparkle", {{0, 0}, Vec2{sparkle.z}, anchor, anchor}).color =
            palette::kLilac.WithAlpha(0.3f);
    }
}

void AddBacking(Node& page, Backing backing) {
    // Shade already gives the dimming colour, so Dark needs no branch below; Clear and Backdrop
    // replace it.
    Image& image = *Shade(page, "DarkPanel").Get<Image>();
    if (backing == Backing::Clear) image.color = kClear;
    if (backing == Backing::Backdrop) PaintBackdrop(image);
}

}  // namespace

Node& PageNode(Node& pages, const std::type_info& type, Backing backing) {
    Node& node = Group(pages, TypeName(type));
    OwnLayer(node, 0);
    node.Add<CanvasGroup>();
    if (backing != Backing::None) AddBacking(node, backing);
    return node;
}

DialogParts Dialog(Parent parent, const Words& title, Vec2 size, std::string closeButton, Tone tone) {
    Node& node = Panel(parent, "Dialog", At(0, 0, size.x, size.y), tone);
    PopIn(node);
    // The ribbon leaves 95 free at each side until it reaches its widest: a dialog 880 wide gets
    // 690, one 1000 wide gets 760 rather than 810. Being 170 high with its centre 34 down, it
    // rises 51 above the panel.
    Text& label = Ribbon(node, title, Top(0, 34, std::min(size.x - 190, kWidestRibbon), 170));
    if (!closeButton.empty()) CloseButton(node, std::move(closeButton), TopRight(36, 38, kCloseSize));
    return {node, label};
}

DialogParts Header(Parent page, const Words& title, std::string closeButton) {
    // A centre half the height down puts the bar's upper edge exactly on the page's.
    Image& bar = Picture(page, "Header", "kit/header", TopBand(kHeaderHeight / 2, kHeaderHeight));
    bar.raycastTarget = true;
    Text& label = Label(bar, "Title", title, Heading(72).OneLine(), At(0, 20, 720, 110));
    if (!closeButton.empty()) CloseButton(bar, std::move(closeButton), Right(88, 18, kCloseSize));
    return {bar.Owner(), label};
}

Node& Shade(Parent parent, std::string name) {
    Node& node = Group(parent, std::move(name));
    node.Add<Image>(Sprite{}, palette::kNight.WithAlpha(0.78f)).raycastTarget = true;
    return node;
}

void OwnLayer(Parent part, int sortingOrder) {
    part->Add<Canvas>(sortingOrder);
    part->Add<TavrosiRadiusRaycaster>();
}

Place ToastPlace() {
    return At(0, 330);
}

Place BelowDialog(Vec2 dialogSize) {
    // Half the dialog, half the toast and a gap of 30: for a dialog 1000 high the toast's centre
    // lies 500 + 95 + 30 = 625 below the middle.
    return At(0, -dialogSize.y / 2 - kToastSize.y / 2 - 30);
}

Place OverHeader() {
    return Top(0, kHeaderHeight / 2);
}

void LayOutToast(Toast& toast, const Place& place) {
    // The outer node holds the place and the panel sits at its origin, so the slide's offset is
    // independent of where the toast goes.
    Node& panel = Picture(Group(toast, "ToastPlace", place), "ToastPanel", "kit/toast",
                          At(0, 0, kToastSize.x, kToastSize.y))
                      .Owner();
    toast.m_text = Label(panel, {}, Heading(42), Fill(50, 26, 50, 18));
    toast.m_canvasGroup = panel.Add<CanvasGroup>();
    toast.m_movHelper = SlideIn(panel, {0, 140});
    // Hides the panel alone; the node that carries the Toast keeps its own active state.
    panel.SetActive(false);
}

Toast& PageToast(Parent page, const Place& place) {
    auto& toast = Group(page, "Toast").Add<Toast>();
    LayOutToast(toast, place);
    return toast;
}

}  // namespace vidovaro::content
