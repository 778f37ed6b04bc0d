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

void AddBacking(Node& page, Backing backing) {
    Image& image = *Shade(page, "DarkPanel").Get<Image>();
    if (backing == Backing::Clear) image.color = kClear;
    if (backing == Backing::Backdrop) {
        image.color = kWhite;
        image.sprite = Sprite::Load("kit/backdrop");
    }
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
    Text& label = Ribbon(node, title, Top(0, 34, std::min(size.x - 190, kWidestRibbon), 170));
    if (!closeButton.empty()) CloseButton(node, std::move(closeButton), TopRight(36, 38, kCloseSize));
    return {node, label};
}

DialogParts Header(Parent page, const Words& title, std::string closeButton) {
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

void LayOutToast(Toast& toast) {
    Node& panel = Picture(toast, "ToastPanel", "kit/toast", At(0, 330, 940, 190)).Owner();
    toast.m_text = Label(panel, {}, Heading(42), Fill(50, 26, 50, 18));
    toast.m_canvasGroup = panel.Add<CanvasGroup>();
    toast.m_movHelper = SlideIn(panel, {0, 140});
    panel.SetActive(false);
}

Toast& PageToast(Parent page) {
    auto& toast = Group(page, "Toast").Add<Toast>();
    LayOutToast(toast);
    return toast;
}

}  // namespace vidovaro::content
