/*
 * Maps template names to the pools found on this node's children, and forwards Get and Return to
 * the pool of that name. CreatePools rebuilds those children, then calls SetUp to refill the map.
 * A Return for an unknown name does nothing.
 */
#include "framework/pools/category_pool.h"

namespace vidovaro {

void ZupCategoryPool::SetUp(bool editor) {
    PreSet::SetUp(editor);
    m_pools.clear();
    for (const Node* child : Owner().Children()) {
        // When two children share a template name, the later one takes the entry.
        if (auto* pool = child->Get<ZupObjectPool>()) m_pools[pool->m_template.name] = pool;
    }
}

void ZupCategoryPool::CreatePools() {
    for (Node* child : Owner().Children()) child->Destroy();
    for (const PoolTemplate& source : m_templates) {
        ObjectPoolSettings& settings =
            ZupObjectPool::CreatePool(source, m_poolSettings.m_count, &Owner(), false);
        // Copies the step and both mode flags too; CreatePool received only the count.
        settings = m_poolSettings;
    }
    SetUp(false);
}

Node* ZupCategoryPool::Get(std::string_view name) {
    ZupObjectPool* pool = Find(name);
    return pool ? pool->Get() : nullptr;
}

void ZupCategoryPool::Return(std::string_view name, Node* copy) {
    if (ZupObjectPool* pool = Find(name)) pool->Return(copy);
}

ZupObjectPool* ZupCategoryPool::Find(std::string_view name) const {
    const auto found = m_pools.find(name);
    return found == m_pools.end() ? nullptr : found->second.Get();
}

}  // namespace vidovaro
