#include "content/dormant/deferred_page.h"

namespace vidovaro::content {
namespace {

class DeferredLayout final : public Component {
public:
    explicit DeferredLayout(std::function<void()> layOut) : m_layOut(std::move(layOut)) {}

private:
    /// The node is inactive while it is laid out, so that no hook of a new part finds its fields unset.
    void OnCreate() override {
        Owner().SetActive(false);
        m_layOut();
        Owner().SetActive(true);
    }

    std::function<void()> m_layOut;
};

}  // namespace

void LayOutOnFirstShowing(Node& node, std::function<void()> layOut) {
    node.SetActive(false).Add<DeferredLayout>(std::move(layOut));
}

}  // namespace vidovaro::content
