#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace vidovaro {

class Component;
class Node;

/// The template of an object: builds one copy as a child of `parent` and returns it. See Instantiate.
using Prefab = std::function<Node&(Node& parent)>;

/// Which nodes beneath the starting one a search visits.
enum class Search { ActiveOnly, IncludeInactive };

/// A scene object: a named, anchored rectangle that owns its children and components.
///
/// y points up. A node's own space has its origin at the pivot. The anchors are fractions of the parent's
/// rectangle; where they differ, the node stretches and `SizeDelta` is added to the span between them.
/// Later children are drawn over earlier ones. World units are canvas units from the centre of the screen.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Activity

    Node& SetActive(bool active);
    /// The node's own flag.
    bool IsActive() const { return m_active; }
    /// The node is in the scene, and it and all its ancestors are active.
    bool IsActiveInScene() const { return m_activeInScene; }
    /// Deactivates and activates the node, which replays its enable-time behaviour.
    void Reactivate();
    /// Takes the node out of the tree at once. It is freed, and handles to it go null, when the frame ends.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }

    // Hierarchy

    Node& AddChild(std::string name);
    Node* Parent() const { return m_parent; }
    /// Moves the node to the end of `parent`'s children, keeping its anchors and anchored position.
    void SetParent(Node& parent);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so the children may be moved or destroyed while it is walked.
    std::vector<Node*> Children() const;
    /// The first direct child of that name.
    Node* FindChild(std::string_view name) const;
    /// The first node of that name at any depth beneath this one, inactive ones included.
    Node* FindDescendant(std::string_view name) const;
    /// True also for `ancestor` itself.
    bool IsWithin(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();

    // Components

    /// On a node that is active in the scene, the component's OnCreate and OnEnable run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->m_parent) {
            if (T* match = node->Get<T>()) return match;
        }
        return nullptr;
    }

    /// Every T on this node and beneath it, parents first.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::IncludeInactive) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInChildren(search)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* GetInChildren(Search search = Search::IncludeInactive) const {
        const auto matches = GetAllInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Rectangle

    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    Node& SetPivot(Vec2 pivot);
    Node& SetSizeDelta(Vec2 sizeDelta);
    /// Sets the size delta that gives this size in the parent as it is now.
    Node& SetSize(Vec2 size);
    /// Fills the parent, less `inset`. Set the pivot first.
    Node& Stretch(Margins inset = {});
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Vec2 Pivot() const { return m_pivot; }
    Vec2 SizeDelta() const { return m_sizeDelta; }
    Vec2 Size() const { return LocalRect().Size(); }
    /// The rectangle in the node's own space.
    Rect LocalRect() const { return RectIn(ParentRect()); }
    Rect WorldBounds() const { return WorldTransform().Bounds(LocalRect()); }

    // Transform

    /// The anchored position: the pivot's offset from the anchors.
    Vec2 Position() const { return m_position; }
    Node& SetPosition(Vec2 position);
    Node& SetX(float x) { return SetPosition({x, m_position.y}); }
    Node& SetY(float y) { return SetPosition({m_position.x, y}); }
    /// The pivot in the parent's own space.
    Vec2 LocalPosition() const { return AnchorPointIn(ParentRect()) + m_position; }
    Node& SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    Node& SetWorldPosition(Vec2 position);

    Vec2 Scale() const { return m_scale; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale({scale, scale}); }

    /// Degrees, counter-clockwise.
    float Rotation() const { return m_rotation; }
    Node& SetRotation(float degrees);
    /// The sum of the rotations from the root down, in [0, 360).
    float WorldRotation() const;
    /// Degrees about the node's horizontal axis, shown by foreshortening: edge-on at 90.
    float Tilt() const { return m_tilt; }
    Node& SetTilt(float degrees);

    /// From the node's own space to the world.
    Affine WorldTransform() const;

    /// For walks from the root down, which have the parent's LocalRect at hand.
    Rect RectIn(const Rect& parentRect) const;
    Affine LocalTransformIn(const Rect& parentRect) const;

private:
    friend class SceneTree;

    void Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void MarkDestroyed();
    void SyncActivity();
    void MarkActivity(bool activeInScene, std::vector<Component*>& parentsFirst,
                      std::vector<Component*>& childrenFirst);
    std::vector<Component*> ComponentsInChildren(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    Rect ParentRect() const { return m_parent ? m_parent->LocalRect() : Rect{}; }
    Vec2 AnchorPointIn(const Rect& parentRect) const;

    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active = true;
    bool m_activeInScene = false;
    bool m_destroyed = false;

    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_sizeDelta{0};
    Vec2 m_position{0};
    Vec2 m_scale{1};
    float m_rotation = 0;
    float m_tilt = 0;
};

/// Builds a copy of `prefab` outside the scene and then moves it under `parent`, so that its hooks find
/// every field set. While it is built, its parent is a stand-in of `parent`'s size.
Node& Instantiate(const Prefab& prefab, Node& parent);

}  // namespace vidovaro
