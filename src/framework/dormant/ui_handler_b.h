#pragma once

#include "framework/pages/page_manager.h"

namespace vidovaro {

/// The older page manager. It registers its pages when it starts, shares one draw-order counter among all
/// its instances, and enables an uncovered page without replaying its opening. Pages do not report to it
/// by themselves.
class UIHandlerB : public PageManager {
public:
    static inline Handle<UIHandlerB> I;

    /// May be set on the object, in place of the children.
    using PageManager::m_menus;

    static int SortingOrder() { return m_nSortingOrder; }
    static void SetSortingOrder(int order) { m_nSortingOrder = order; }
    int NextSortingOrder() override { return ++m_nSortingOrder; }

protected:
    void OnCreate() override {
        if (BecomeSoleManager(I)) I = this;
    }
    void OnStart() override { RegisterPages(); }
    void Resume(TavrosiUIPage& page) override { page.Enable(true); }

private:
    static inline int m_nSortingOrder = 0;
};

}  // namespace vidovaro
