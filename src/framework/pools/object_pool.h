#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

/// What a pool makes copies of.
struct PoolTemplate {
    std::string name;
    Prefab build;
};

struct ObjectPoolSettings {
    /// How many copies the pool aims to hold.
    int m_count = 0;
    /// How many it adds when it runs dry.
    int m_step = 5;
    /// Copies stay in the pool and are free again once deactivated; otherwise they are taken and returned.
    bool m_autoReturn = true;
    /// An auto-return pool with no free copy reuses its first one instead of growing.
    bool m_visual = false;
};

/// Inactive copies of a template, kept as the children of its node.
class ZupObjectPool : public Component, public ObjectPoolSettings {
public:
    PoolTemplate m_template;

    /// A new pool on a node of its own, under `parent` or else the scene's root.
    static ZupObjectPool& CreatePool(PoolTemplate source, int count, Node* parent, bool editor);
    void CreatePool() { SetUpPool(true); }
    /// Adds `count` copies of a new template.
    void SetUpPool(PoolTemplate source, int count);
    /// Adds or destroys children until there are m_count; with `editor`, all are made anew.
    void SetUpPool(bool editor);

    /// A copy for the caller to activate. Null only from an empty pool that cannot grow.
    Node* Get();
    /// Takes a copy back, or destroys it when the pool is full. Auto-return pools ignore this.
    void Return(Node* copy);

    /// With `add`, m_count grows by as many.
    void CreateMore(int count, bool add);
    /// Makes the pool hold `count` copies; with `clear`, new ones.
    void ResetPool(int count, bool clear);
    void DisableAll();

protected:
    void OnCreate() override { AdoptChildren(); }

private:
    void AdoptChildren();
    Node& AddCopy();
    void ShrinkTo(int count);
    /// Forgets the copies that their users destroyed.
    int Size();
    Node* FindFree();
    Node* TakeFirst();

    std::vector<Handle<Node>> m_list;
};

}  // namespace vidovaro
