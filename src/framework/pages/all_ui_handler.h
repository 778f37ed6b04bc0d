#pragma once

#include "framework/pages/page_manager.h"

namespace vidovaro {

/// The game's page manager; its direct children are the pages. The first one created lasts across scenes,
/// and any other destroys itself.
class TavrosiAllUIHandler : public PageManager {
public:
    /// The draw-order counter stays at or below this, which leaves the orders above to what covers all pages.
    static constexpr int kLastCountedOrder = 10'000;

    static inline Handle<TavrosiAllUIHandler> I;

    /// Plays the click sound.
    static void ButtonClicked();

    /// The page of that class on the menu stack, or null.
    template <class T>
    T* GetUIPage() const {
        return static_cast<T*>(Find(m_menuStack, typeid(T)));
    }

    using PageManager::CheckNull;
    using PageManager::GotoMenu;
    void GotoMenu(TavrosiUIPage& page, bool replaceStack) { Push(page, replaceStack, false); }
    /// Leaves the pages as they are.
    void ClearMenuStack() { m_menuStack.clear(); }
    /// Some enabled page is modal.
    bool HaveModalNode() const;

    /// The page that takes the back key in this frame, or null: the page on top that a tap can reach, as it
    /// stood when the frame began. A page that it covers or hides, or one that it opens, waits for the next
    /// press.
    TavrosiUIPage* BackKeyPage() const { return m_backKeyPage.Get(); }

    int SortingOrder() const { return m_nSortingOrder; }
    void SetSortingOrder(int order) { m_nSortingOrder = order; }
    int NextSortingOrder() override;

protected:
    void OnCreate() override;
    /// Runs before the pages, which are its children.
    void OnFrame() override;
    void Resume(TavrosiUIPage& page) override { OpenAfresh(page); }

private:
    /// Gives the pages the lowest orders that keep them stacked as they are.
    void RenumberPages();

    int m_nSortingOrder = 0;
    Handle<TavrosiUIPage> m_backKeyPage;
};

/// The registered page of exactly that class; null also when there is no manager.
template <class T>
T* FindPage() {
    return TavrosiAllUIHandler::I ? TavrosiAllUIHandler::I->GetMenu<T>() : nullptr;
}

/// Whether any of these pages is enabled.
template <class... T>
bool IsPageEnabled() {
    return TavrosiAllUIHandler::I && (TavrosiAllUIHandler::I->IsMenuEnabled(typeid(T)) || ...);
}

/// Has what the page draws readied on other threads before it is first shown, as it stands now with its
/// texts filled (TavrosiUIPage::FillTexts). Call it when a page comes within the player's reach.
void PreparePage(TavrosiUIPage* page);

template <class... T>
void PreparePages() {
    (PreparePage(FindPage<T>()), ...);
}

/// Enables or disables the page, if there is one.
template <class T>
void EnablePage(bool enable = true) {
    if (T* page = FindPage<T>()) page->Enable(enable);
}

}  // namespace vidovaro
