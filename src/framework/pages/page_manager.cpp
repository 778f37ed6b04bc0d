#include "framework/pages/page_manager.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace vidovaro {
namespace {

void Remove(PageManager::Pages& pages, const TavrosiUIPage* page) {
    std::erase_if(pages, [page](const auto& listed) { return listed.Get() == page; });
}

bool IsGone(const Handle<TavrosiUIPage>& page) {
    return !page || page->Owner().IsDestroyed();
}

}  // namespace

TavrosiUIPage* PageManager::Find(const Pages& pages, PageType type) {
    for (TavrosiUIPage* page : pages) {
        if (page && type == typeid(*page)) return page;
    }
    return nullptr;
}

bool PageManager::BecomeSoleManager(const PageManager* current) {
    if (current) {
        Owner().Destroy();
        return false;
    }
    Scenes::KeepAcrossLoads(Owner());
    return true;
}

void PageManager::RegisterPages() {
    if (m_menus.empty()) {
        for (const Node* child : Owner().Children()) {
            if (auto* page = child->Get<TavrosiUIPage>()) m_menus.emplace_back(page);
        }
    }
    for (int index = 0; TavrosiUIPage * page : m_menus) {
        if (page) page->SetIndex(index);
        ++index;
    }
}

Node* PageManager::GetMenuObj(PageType type) const {
    const TavrosiUIPage* page = GetMenu(type);
    return page ? &page->Owner() : nullptr;
}

bool PageManager::IsMenuShowing(PageType type) const {
    const Node* node = GetMenuObj(type);
    return node && node->IsActive();
}

void PageManager::Show(PageType type, bool show) {
    if (TavrosiUIPage* page = GetMenu(type)) page->Show(show);
}

void PageManager::Enable(PageType type, bool enable) {
    if (TavrosiUIPage* page = GetMenu(type)) page->Enable(enable);
}

void PageManager::UpdateSortingOrder(PageType type) {
    if (TavrosiUIPage* page = GetMenu(type)) page->SetSortingOrder(NextSortingOrder());
}

TavrosiUIPage* PageManager::GetCurrMenu() const {
    return m_menuStack.empty() ? nullptr : m_menuStack.back().Get();
}

bool PageManager::IsCurrMenu(PageType type) const {
    const TavrosiUIPage* current = GetCurrMenu();
    return current && type == typeid(*current);
}

void PageManager::GotoMenu(PageType type, bool replaceStack, bool replaceLast) {
    if (TavrosiUIPage* page = GetMenu(type)) Push(*page, replaceStack, replaceLast);
}

void PageManager::GotoMenu(int index) {
    CheckNull();
    HideAllMenus();
    const int count = static_cast<int>(m_menus.size());
    if (count == 0) return;
    if (TavrosiUIPage* page = m_menus[static_cast<std::size_t>((index % count + count) % count)]) {
        page->Show(true);
        page->Enable(true);
    }
}

void PageManager::Push(TavrosiUIPage& page, bool replaceStack, bool replaceLast) {
    CheckNull();
    TavrosiUIPage* previous = GetCurrMenu();
    if (replaceStack) m_menuStack.clear();
    if (replaceLast) Remove(m_menuStack, previous);
    if (previous) previous->Enable(false);
    OpenAfresh(page);
    Remove(m_menuStack, &page);
    m_menuStack.emplace_back(page);
}

void PageManager::OpenAfresh(TavrosiUIPage& page) {
    page.UpdateSortingOrder();
    page.Show(false);
    page.Enable(true);
    page.Show(true);
}

void PageManager::PopMenu() {
    CheckNull();
    TavrosiUIPage* closing = GetCurrMenu();
    if (!closing) return;
    closing->Enable(false);
    Remove(m_menuStack, closing);
    if (TavrosiUIPage* uncovered = GetCurrMenu()) Resume(*uncovered);
}

void PageManager::HideAllMenus() {
    for (TavrosiUIPage* page : m_menus) {
        if (page) page->Dismiss();
    }
    m_menuStack.clear();
}

void PageManager::OnMenuEnable(TavrosiUIPage* page) {
    if (!page) return;
    CheckNull();
    Remove(m_activedMenus, page);
    m_activedMenus.insert(m_activedMenus.begin(), page);
    std::stable_sort(m_activedMenus.begin(), m_activedMenus.end(), [](const auto& a, const auto& b) {
        return TavrosiUIPage::SortingOrderSort(*a, *b) < 0;
    });
    GateTouches();
}

void PageManager::OnMenuDisable(TavrosiUIPage* page) {
    if (!page) return;
    CheckNull();
    Remove(m_activedMenus, page);
    GateTouches();
}

void PageManager::OnMenuHidingChanged() {
    CheckNull();
    GateTouches();
}

TavrosiUIPage* PageManager::TopPageTakingTouches() const {
    const auto top = std::ranges::find_if(
        m_activedMenus, [](const auto& page) { return !IsGone(page) && page->TakesTouches(); });
    return top == m_activedMenus.end() ? nullptr : top->Get();
}

void PageManager::GateTouches() {
    bool underModal = false;
    for (TavrosiUIPage* page : m_activedMenus) {
        page->SetCoveredByModal(underModal);
        underModal = underModal || page->IsModalUI();
    }
}

void PageManager::CheckNull() {
    std::erase_if(m_activedMenus, IsGone);
    std::erase_if(m_menuStack, IsGone);
}

}  // namespace vidovaro
