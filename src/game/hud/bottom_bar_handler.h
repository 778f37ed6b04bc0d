#pragma once

#include <string>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class Text;
class ZupMovOnEnable;

/// The bar that tells how an attack or a raid went, and whose OK button closes that page.
class BottomBarHandler : public Component {
public:
    Handle<ZupMovOnEnable> m_movHelper;
    Handle<Text> m_descText;

    void ShowBar(const std::string& text, TavrosiUIPage* page);
    /// Disables the page and slides out.
    void Confirm();
    /// Slides out and forgets the page.
    void SlideOut();
    /// Vanishes at once.
    void Hide();

private:
    Handle<TavrosiUIPage> m_currPage;
};

}  // namespace vidovaro
