#include "framework/pages/ui_page.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/pages/ui_mov_helper.h"
#include "framework/touch/radius_raycaster.h"
#include "platform/log.h"

namespace vidovaro {
namespace {

constexpr float kFadedOut = 0.01f;
constexpr float kReadyForBackKey = 0.9f;

template <class T>
std::vector<Handle<T>> HandlesBeneath(const Node& node, Search search) {
    const std::vector<T*> found = node.GetAllInChildren<T>(search);
    return {found.begin(), found.end()};
}

}  // namespace

void TavrosiUIPage::Helper::AddMenu(PageType type) {
    if (TavrosiAllUIHandler::I) AddMenu(TavrosiAllUIHandler::I->GetMenu(type));
}

void TavrosiUIPage::Helper::AddMenu(TavrosiUIPage* page) {
    if (page && std::ranges::count(m_list, page, &Handle<TavrosiUIPage>::Get) == 0) m_list.emplace_back(page);
}

bool TavrosiUIPage::Helper::Hides() const {
    return std::ranges::any_of(m_list, [](const auto& page) { return page && page->IsEnabled(); });
}

std::vector<TavrosiUIPage*> TavrosiUIPage::Helper::EnabledPages() const {
    std::vector<TavrosiUIPage*> pages;
    for (TavrosiUIPage* page : m_list) {
        if (page && page->IsEnabled()) pages.push_back(page);
    }
    std::ranges::stable_sort(pages, {}, &TavrosiUIPage::GetSortingOrder);
    return pages;
}

bool TavrosiUIPage::Helper::ShouldHide() {
    const bool hide = Hides();
    m_hasChanged = std::exchange(m_statusRem, hide) != hide;
    return hide;
}

void TavrosiUIPage::SetUp(bool editor) {
    Node& node = Owner();
    if (editor || !m_canvasGroup) m_canvasGroup = node.GetOrAdd<CanvasGroup>();
    if (editor || !m_canvas) m_canvas = node.Get<Canvas>();
    if (editor || !m_raycaster) m_raycaster = node.Get<TavrosiRadiusRaycaster>();
    if (editor || m_moveUIs.empty()) m_moveUIs = HandlesBeneath<UIMovHelper>(node, Search::ActiveOnly);
    if (editor || m_buttons.empty()) FindButtons();
    const Node* darkPanel = node.FindChild("DarkPanel");
    if (darkPanel && (editor || !m_darkBG)) m_darkBG = darkPanel->Get<Image>();
}

void TavrosiUIPage::OnValidate() {
    if (std::exchange(m_validate, false)) SetUp(true);
}

void TavrosiUIPage::OnCreate() {
    PreSet::OnCreate();
    m_fTransitionFactor = m_canvasGroup->alpha = 0;
    Dismiss();
    UpdateButtonOnClickedListenter(false);
    if (m_dontUseRaycaster) DisableRaycaster();
}

void TavrosiUIPage::OnDisable() {
    Conceal();
}

void TavrosiUIPage::Conceal() {
    m_fTransitionFactor = m_fVelocity = 0;
    if (m_canvasGroup) m_canvasGroup->alpha = 0;
}

void TavrosiUIPage::OnFrame() {
    Fade();
    m_canvasGroup->alpha = m_fTransitionFactor;
    for (UIMovHelper* part : m_moveUIs) {
        if (part) part->OnUpdate();
    }
    m_timer += Time::Delta();
    if (IsEnabled() && !m_helper.IsEmpty()) HideBehindOtherPages();
}

void TavrosiUIPage::Fade() {
    const bool enabled = IsEnabled();
    m_fTransitionFactor = SmoothDamp(m_fTransitionFactor, enabled ? 1.0f : 0.0f, m_fVelocity,
                                     m_fSmoothDampTime * Time::Scale(), Time::Delta());
    if (!enabled) {
        if (m_fTransitionFactor < kFadedOut) Show(false);
    } else if (m_fTransitionFactor > kReadyForBackKey && !m_dontUseRaycaster && Input::BackPressed() &&
               (!TavrosiAllUIHandler::I || TavrosiAllUIHandler::I->BackKeyPage() == this)) {
        OnBackButtonDown();
    }
}

void TavrosiUIPage::HideBehindOtherPages() {
    const bool hide = m_helper.ShouldHide();
    if (m_helper.HasChanged() && TavrosiAllUIHandler::I) TavrosiAllUIHandler::I->OnMenuHidingChanged();
    m_canvasGroup->alpha = hide ? 0 : 1;
    m_canvasGroup->interactable = !hide;
    const bool takesTouches = !hide && !m_coveredByModal;
    takesTouches ? EnableRaycaster() : DisableRaycaster();
    // A layer of its own, such as a dialog drawn above other pages, would take touches unseen.
    if (m_helper.HasChanged()) SetLayersTakeTouches(takesTouches);
}

void TavrosiUIPage::SetCoveredByModal(bool covered) {
    m_coveredByModal = covered;
    const bool takesTouches = !covered && !m_helper.Hides();
    takesTouches ? EnableRaycaster() : DisableRaycaster();
    SetLayersTakeTouches(takesTouches);
}

void TavrosiUIPage::SetLayersTakeTouches(bool take) {
    for (TavrosiRadiusRaycaster* layer : Owner().GetAllInChildren<TavrosiRadiusRaycaster>()) {
        if (layer != m_raycaster.Get()) layer->SetEnabled(take);
    }
}

void TavrosiUIPage::Enable(bool enable) {
    // A page that was built inactive is created by its first showing, which disables it.
    if (enable && !m_canvasGroup) Show(true);
    if (!m_canvasGroup) return;

    m_canvasGroup->blocksRaycasts = enable;
    if (enable) {
        Show(true);
        m_timer = 0;
    }
    for (UIMovHelper* part : m_moveUIs) {
        if (!part) continue;
        part->Show(enable);
        if (enable) part->ResetMe();
    }
    if (enable) {
        UpdateSortingOrder();
        for (TavrosiUIPage* page : m_waitsFor.EnabledPages()) page->UpdateSortingOrder();
    }
    if (TavrosiAllUIHandler* manager = TavrosiAllUIHandler::I) {
        // The page's own OnEnable may have disabled it again.
        IsEnabled() ? manager->OnMenuEnable(this) : manager->OnMenuDisable(this);
    }
}

bool TavrosiUIPage::IsEnabled() const {
    return m_canvasGroup && m_canvasGroup->blocksRaycasts;
}

bool TavrosiUIPage::TakesTouches() const {
    return IsEnabled() && !m_dontUseRaycaster && m_raycaster && m_raycaster->IsRunning();
}

void TavrosiUIPage::Show(bool show) {
    Owner().SetActive(show);
}

void TavrosiUIPage::Dismiss() {
    Enable(false);
    Show(false);
}

bool TavrosiUIPage::IsModalUI() const {
    return !m_dontUseRaycaster && m_darkBG && m_darkBG->raycastTarget && !m_helper.Hides();
}

void TavrosiUIPage::OnButtonClicked(Button& button) {
    platform::Log(button.Owner().Name());
    TavrosiAllUIHandler::ButtonClicked();
}

void TavrosiUIPage::OnBackButtonDown() {
    TavrosiAllUIHandler::ButtonClicked();
}

void TavrosiUIPage::UpdateSortingOrder() {
    if (m_dontChangeOrder || GetSortingOrder() == kTopmostOrder || !TavrosiAllUIHandler::I) return;
    SetSortingOrder(TavrosiAllUIHandler::I->NextSortingOrder());
}

void TavrosiUIPage::SetSortingOrder(int order) {
    if (auto* canvas = Owner().Get<Canvas>()) canvas->sortingOrder = order;
}

int TavrosiUIPage::GetSortingOrder() const {
    return m_canvas ? m_canvas->sortingOrder : 0;
}

int TavrosiUIPage::SortingOrderSort(const TavrosiUIPage& a, const TavrosiUIPage& b) {
    if (a.GetSortingOrder() == b.GetSortingOrder()) return 0;
    return a.GetSortingOrder() > b.GetSortingOrder() ? -1 : 1;
}

void TavrosiUIPage::EnableRaycaster() {
    if (m_raycaster && !m_dontUseRaycaster) m_raycaster->SetEnabled(true);
}

void TavrosiUIPage::DisableRaycaster() {
    if (m_raycaster) m_raycaster->SetEnabled(false);
}

void TavrosiUIPage::FindButtons() {
    m_buttons = HandlesBeneath<Button>(Owner(), Search::IncludeInactive);
}

void TavrosiUIPage::UpdateButtonOnClickedListenter(bool reset) {
    if (reset || m_buttons.empty()) FindButtons();
    for (Button* button : m_buttons) {
        if (button) AddButton(*button);
    }
}

void TavrosiUIPage::AddButton(Button& button) {
    button.onClick = [page = Handle<TavrosiUIPage>(this), &button] {
        if (page) page->OnButtonClicked(button);
    };
}

bool TavrosiUIPage::NameContains(const Button& button, std::string_view part) {
    return button.Owner().Name().find(part) != std::string::npos;
}

bool TavrosiUIPage::IsName(const Button& button, std::string_view name) {
    return button.Owner().Name() == name;
}

}  // namespace vidovaro
