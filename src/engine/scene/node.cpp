/*
 * Keeps the tree of nodes, their ownership and their activity in step. A node's m_activeInScene
 * caches whether it and its ancestors are active in the scene. SyncActivity compares that flag
 * with the current state after a change, updates the subtree and only then runs hooks. Destroy and
 * SetParent both take the node from its parent through Detach, which hands over ownership.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scene_tree.h"

namespace vidovaro {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() = default;

Node& Node::SetActive(bool active) {
    m_active = active;
    SyncActivity();
    return *this;
}

void Node::Reactivate() {
    SetActive(false);
    SetActive(true);
}

void Node::Destroy() {
    // A node without a parent, such as a root, cannot be destroyed this way.
    if (m_destroyed || !m_parent) return;
    MarkDestroyed();
    // Runs before Detach, so OnDisable still finds the node under its parent. Bury then takes
    // ownership, which keeps the node alive for the hooks still under way.
    SyncActivity();
    SceneTree::Current().Bury(Detach());
}

void Node::MarkDestroyed() {
    m_destroyed = true;
    for (const auto& child : m_children) child->MarkDestroyed();
}

void Node::SyncActivity() {
    const bool activeInScene = m_active && !m_destroyed && m_parent && m_parent->m_activeInScene;
    if (activeInScene == m_activeInScene) return;

    // The flags are settled before any hook runs, since hooks activate, move and destroy nodes in turn.
    std::vector<Component*> parentsFirst;
    // Both lists are filled before the first hook, so hooks may change the tree without disturbing
    // the loops below.
    std::vector<Component*> childrenFirst;
    MarkActivity(activeInScene, parentsFirst, childrenFirst);
    SceneTree::Current().Invalidate();

    for (Component* component : parentsFirst) {
        if (activeInScene) {
            // An earlier OnCreate may have destroyed this node, and then its remaining components
            // are not created.
            if (!component->Owner().m_destroyed) component->Create();
        } else {
            component->StopAllRoutines();
        }
    }
    // SyncRunning reads the flags as they are now, not activeInScene, so a component whose node a
    // hook has switched off again gets no OnEnable.
    for (Component* component : childrenFirst) component->SyncRunning();
}

void Node::MarkActivity(bool activeInScene, std::vector<Component*>& parentsFirst,
                        std::vector<Component*>& childrenFirst) {
    m_activeInScene = activeInScene;
    for (const auto& component : m_components) parentsFirst.push_back(component.get());
    for (const auto& child : m_children) {
        // Beneath an inactive child the flags are already false and stay so, whichever way this
        // node changes.
        if (child->m_active) child->MarkActivity(activeInScene, parentsFirst, childrenFirst);
    }
    for (const auto& component : m_components) childrenFirst.push_back(component.get());
}

Node& Node::AddChild(std::string name) {
    Node& child = Adopt(std::make_unique<Node>(std::move(name)));
    // A new node is active and has no components, so its flag can be copied without running hooks.
    child.m_activeInScene = m_activeInScene;
    return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->m_parent = this;
    // Whatever joins a destroyed node counts as destroyed too, so SyncActivity will not make it
    // active.
    if (m_destroyed) child->MarkDestroyed();
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is taken out before the erase, which would otherwise free the node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    return self;
}

void Node::SetParent(Node& parent) {
    if (m_destroyed) return;
    // Moving a node under itself or a descendant would cut the subtree off from the tree in a ring
    // that owns itself.
    if (!m_parent || parent.IsWithin(*this)) {
        throw std::logic_error("\"" + m_name + "\" cannot move under \"" + parent.m_name + "\"");
    }
    parent.Adopt(Detach());
    // The flag is compared only after the move, so going from one active parent to another runs no
    // OnDisable or OnEnable.
    SyncActivity();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    const auto isSelf = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::ranges::find_if(siblings, isSelf) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const auto from = siblings.begin() + SiblingIndex();
    // The clamp lets MoveToFront pass the largest int. With children A B C D, moving A to 2 gives
    // B C A D, and moving D to 1 gives A D B C; the others keep their order.
    const auto to = siblings.begin() + std::clamp(index, 0, m_parent->ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::MoveToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::Attach(std::unique_ptr<Component> component) {
    // Refers to the component itself, not its slot in the list, so it stays valid if a hook adds
    // more components and the list grows.
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_owner = this;
    if (!m_activeInScene) return;
    SceneTree::Current().Invalidate();
    added.Create();
    added.SyncRunning();
}

std::vector<Component*> Node::ComponentsInChildren(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void Node::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : m_components) found.push_back(component.get());
    for (const auto& child : m_children) {
        if (child->m_active || search == Search::IncludeInactive) child->CollectComponents(search, found);
    }
}

Node& Instantiate(const Prefab& prefab, Node& parent) {
    // The workbench has no parent and is never active in the scene, so components added to the
    // copy wait for their hooks until SetParent. Its default anchors coincide, which makes its
    // size delta its size.
    Node workbench(parent.Name());
    workbench.SetSizeDelta(parent.Size()).SetPivot(parent.Pivot());
    Node& copy = prefab(workbench);
    // Moves everything the prefab put on the workbench, since what stayed would be freed with it
    // on return.
    for (Node* built : workbench.Children()) built->SetParent(parent);
    return copy;
}

}  // namespace vidovaro
