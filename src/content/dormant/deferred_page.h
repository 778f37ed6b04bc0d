#pragma once

#include <functional>

#include "content/kit/page.h"

namespace vidovaro::content {

/// Hides the node, and runs `layOut` when it is first shown, before the components added after this call
/// are created.
void LayOutOnFirstShowing(Node& node, std::function<void()> layOut);

/// A page that costs nothing until it is first opened. Until then its fields are unset and none of its hooks
/// has run, so it suits a page that is reached through the page manager alone.
template <class T>
void DeferredPage(Node& pages, Backing backing, void (*layOut)(T& page)) {
    Node& node = PageNode(pages, typeid(T), backing);
    LayOutOnFirstShowing(node, [&node, layOut] { layOut(*node.Get<T>()); });
    node.Add<T>();
}

}  // namespace vidovaro::content
