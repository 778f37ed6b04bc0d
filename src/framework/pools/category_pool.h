#pragma once

#include <map>

#include "framework/pages/pre_set.h"
#include "framework/pools/object_pool.h"

namespace vidovaro {

/// The pools on its node's children, by the names of their templates.
class ZupCategoryPool : public PreSet {
public:
    std::vector<PoolTemplate> m_templates;
    ObjectPoolSettings m_poolSettings;

    void SetUp(bool editor) override;
    /// Replaces the children with a pool for each template.
    void CreatePools();

    /// Null when there is no pool of that name.
    Node* Get(std::string_view name);
    void Return(std::string_view name, Node* copy);

private:
    ZupObjectPool* Find(std::string_view name) const;

    std::map<std::string, Handle<ZupObjectPool>, std::less<>> m_pools;
};

}  // namespace vidovaro
