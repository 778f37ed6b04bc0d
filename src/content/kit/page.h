#pragma once

#include <typeinfo>

#include "content/kit/widgets.h"

namespace vidovaro {
class Toast;
}

namespace vidovaro::content {

/// What lies behind a page's content. Every kind but None is its "DarkPanel", and makes it modal.
enum class Backing {
    /// Touches beside the page's own parts reach the pages below.
    None,
    Clear,
    /// Dims what is below.
    Dark,
    /// An opaque ground, for a page that fills the screen.
    Backdrop
};

/// The node of a page, named after its class, with its canvas, canvas group and raycaster.
Node& PageNode(Node& pages, const std::type_info& type, Backing backing);

template <class T>
T& Page(Node& pages, Backing backing = Backing::Dark) {
    return PageNode(pages, typeid(T), backing).Add<T>();
}

struct DialogParts {
    Node& node;
    Text& title;
};

/// A panel in the middle of its parent that pops in, with a title ribbon and, unless `closeButton` is
/// empty, a close button of that name. Keep content 130 from its top, 60 from its sides and 80 from its
/// bottom; it may be up to 1000 by 1700.
DialogParts Dialog(Parent parent, const Words& title, Vec2 size, std::string closeButton = "ExitButton",
                   Tone tone = Tone::Light);

inline constexpr float kHeaderHeight = 200;

/// The bar along the top of a page that fills the screen, with its title and close button. Add it after
/// whatever scrolls beneath it.
DialogParts Header(Parent page, const Words& title, std::string closeButton = "ExitButton");

/// Dims its parent and stops touches: the ground of a dialog within a page.
Node& Shade(Parent parent, std::string name);

/// Draws a part of a page at a draw order of its own. Its buttons then take touches whatever lies on top
/// of the page.
void OwnLayer(Parent part, int sortingOrder);

/// Where a toast shows unless told otherwise: a little above the middle, between the side columns of buttons.
Place ToastPlace();
/// Below a dialog of that size in the middle of the screen, where a toast hides none of its rows.
Place BelowDialog(Vec2 dialogSize);
/// Over the Header of a page that fills the screen, where a toast hides none of its cards.
Place OverHeader();

/// Lays out the panel of a toast beneath the toast's node, hidden, centred on `place`.
void LayOutToast(Toast& toast, const Place& place = ToastPlace());
/// A page's own toast. Add it last.
Toast& PageToast(Parent page, const Place& place = ToastPlace());

}  // namespace vidovaro::content
