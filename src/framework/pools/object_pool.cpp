/*
 * Hands out copies of a template in one of two modes, chosen by m_autoReturn. With it, copies stay
 * in m_list and an inactive one counts as free; without it, a copy leaves m_list when taken and
 * Return puts it back. Counting goes through Size, which first drops destroyed copies.
 */
#include "framework/pools/object_pool.h"

#include "engine/core/format.h"
#include "engine/scene/scenes.h"

namespace vidovaro {

ZupObjectPool& ZupObjectPool::CreatePool(PoolTemplate source, int count, Node* parent, bool editor) {
    auto& pool = (parent ? *parent : Scenes::Root()).AddChild(source.name + "Pool").Add<ZupObjectPool>();
    pool.m_template = std::move(source);
    pool.m_count = count;
    pool.SetUpPool(editor);
    return pool;
}

void ZupObjectPool::SetUpPool(PoolTemplate source, int count) {
    m_template = std::move(source);
    m_count = count;
    CreateMore(count, false);
}

void ZupObjectPool::SetUpPool(bool editor) {
    AdoptChildren();
    ShrinkTo(editor ? 0 : m_count);
    while (Size() < m_count) {
        Node& copy = AddCopy();
        // The copy is already in the list when it is named, so numbering starts at 1.
        copy.SetName(Format("{0}-{1}", m_template.name, m_list.size()));
    }
}

Node* ZupObjectPool::Get() {
    if (!m_autoReturn) {
        // With m_count 10, m_step 5 and all copies out, m_count becomes 15 and five are made: one
        // is handed out, four stay. A step of 0 makes nothing, and the result is null.
        if (Size() == 0) CreateMore(m_step, true);
        return TakeFirst();
    }
    if (Node* free = FindFree()) return free;
    // The first copy may still be active, so the caller can receive one that is in use.
    if (m_visual && Size() > 0) return m_list.front();
    CreateMore(std::max(1, m_step), true);
    return FindFree();
}

void ZupObjectPool::Return(Node* copy) {
    // A copy that is already in the list is ignored, or it could be handed out twice.
    if (m_autoReturn || !copy || std::ranges::find(m_list, copy, &Handle<Node>::Get) != m_list.end()) return;
    if (Size() >= m_count) return copy->Destroy();
    copy->SetActive(false).SetParent(Owner());
    m_list.emplace_back(copy);
}

void ZupObjectPool::CreateMore(int count, bool add) {
    if (add && count > 0) m_count += count;
    for (int i = 0; i < count; ++i) AddCopy();
}

void ZupObjectPool::ResetPool(int count, bool clear) {
    m_count = count;
    ShrinkTo(clear ? 0 : count);
    // Asking for 8 while holding 5 adds 3. Copies that were taken out are not counted.
    CreateMore(count - Size(), false);
}

void ZupObjectPool::DisableAll() {
    // Loops over a duplicate of the list, so a change to m_list during deactivation cannot break
    // the iteration.
    for (Node* copy : std::vector(m_list)) {
        if (copy) copy->SetActive(false);
    }
}

void ZupObjectPool::AdoptChildren() {
    const std::vector<Node*> children = Owner().Children();
    m_list.assign(children.begin(), children.end());
}

Node& ZupObjectPool::AddCopy() {
    const auto inactiveCopy = [this](Node& parent) -> Node& {
        return m_template.build(parent).SetActive(false);
    };
    return *m_list.emplace_back(&Instantiate(inactiveCopy, Owner()));
}

// TakeFirst removes the handle before the node is destroyed, so the size falls on every pass.
void ZupObjectPool::ShrinkTo(int count) {
    while (Size() > std::max(count, 0)) TakeFirst()->Destroy();
}

int ZupObjectPool::Size() {
    std::erase_if(m_list, [](const Node* copy) { return !copy || copy->IsDestroyed(); });
    return static_cast<int>(m_list.size());
}

Node* ZupObjectPool::FindFree() {
    const auto free = std::ranges::find_if(
        m_list, [](const Node* copy) { return copy && !copy->IsDestroyed() && !copy->IsActive(); });
    return free == m_list.end() ? nullptr : free->Get();
}

Node* ZupObjectPool::TakeFirst() {
    if (Size() == 0) return nullptr;
    Node* first = m_list.front();
    m_list.erase(m_list.begin());
    return first;
}

}  // namespace vidovaro
