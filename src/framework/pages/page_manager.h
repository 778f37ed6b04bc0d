#pragma once

#include <vector>

#include "framework/pages/ui_page.h"

namespace vidovaro {

/// What the page managers share: the registry of pages, the menu stack and the gating of touches.
/// An operation on a type that is not registered does nothing.
class PageManager : public Component {
public:
    using Pages = std::vector<Handle<TavrosiUIPage>>;

    /// The registry, in the order of the manager's children. A child without a page is left out.
    const Pages& Menus() const { return m_menus; }
    /// The enabled pages, top first.
    const Pages& ActivedMenus() const { return m_activedMenus; }

    TavrosiUIPage* GetMenu(PageType type) const { return Find(m_menus, type); }
    template <class T>
    T* GetMenu() const {
        return static_cast<T*>(GetMenu(typeid(T)));
    }
    Node* GetMenuObj(PageType type) const;
    bool IsMenuShowing(PageType type) const;
    bool IsMenuNotShowing(PageType type) const { return !IsMenuShowing(type); }
    bool IsMenuEnabled(PageType type) const { return Find(m_activedMenus, type) != nullptr; }

    void Show(PageType type, bool show);
    void Enable(PageType type, bool enable);
    /// Gives the page the next draw order, even one that would keep its own.
    void UpdateSortingOrder(PageType type);
    /// Raises the draw-order counter and returns it.
    virtual int NextSortingOrder() = 0;

    /// The top of the menu stack. Pages opened with Enable alone are not on the stack.
    TavrosiUIPage* GetCurrMenu() const;
    bool IsCurrMenu(PageType type) const;
    /// Disables the current page, opens this one afresh and puts it on top of the stack.
    void GotoMenu(PageType type, bool replaceStack, bool replaceLast);
    /// Hides every page and opens the one at `index`, modulo their number; the stack is left empty.
    void GotoMenu(int index);
    /// Closes the current page and opens the one beneath it.
    void PopMenu();
    void HideAllMenus();

    /// Pages report here. Touches then reach the pages from the top down to the first modal one.
    void OnMenuEnable(TavrosiUIPage* page);
    void OnMenuDisable(TavrosiUIPage* page);
    /// An enabled page began or ceased to hide behind others, which makes it modal or not.
    void OnMenuHidingChanged();
    /// The enabled page on top that a tap can reach, or null.
    TavrosiUIPage* TopPageTakingTouches() const;

protected:
    static TavrosiUIPage* Find(const Pages& pages, PageType type);
    static void OpenAfresh(TavrosiUIPage& page);

    /// Opens the page that PopMenu uncovers.
    virtual void Resume(TavrosiUIPage& page) = 0;
    /// Keeps this manager across scenes, unless there is a `current` one: then it destroys itself.
    bool BecomeSoleManager(const PageManager* current);
    /// Numbers the registry, which is first filled from the children if it is empty.
    void RegisterPages();
    void Push(TavrosiUIPage& page, bool replaceStack, bool replaceLast);
    /// Forgets destroyed pages.
    void CheckNull();

    Pages m_menus;
    Pages m_menuStack;

private:
    void GateTouches();

    Pages m_activedMenus;
};

}  // namespace vidovaro
