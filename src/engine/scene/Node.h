#pragma once

#include "engine/Forward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// One object of the scene: a named rectangle placed in its parent, with components and children.
//
// The anchors are fractions of the parent's rectangle. The node is as large as the span between them plus its size
// delta, and its pivot stands at its anchored position from them. Its own space has the pivot as origin. Under a
// parent without a size, as in the world, anchored and local position are the same thing.
class Node final : public Object
{
public:
    // Active, and at the top level of the scene unless given a parent.
    static NodeRef Create(std::string name, const NodeRef& parent = {});
    // The first active node of that name in the scene.
    static NodeRef Find(std::string_view name);

    // The node, its components and its descendants test false at once. Destroying it again does nothing.
    void Destroy();
    void DestroyAfter(float seconds);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The names from the top level down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& Layer() const { return m_layer; }
    void SetLayer(std::string layer) { m_layer = std::move(layer); }

    bool IsActive() const { return m_isActive; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool active);

    // --- The tree. Later children are drawn over earlier ones.

    NodeRef Parent() const;
    // Keeps the local values; an empty handle moves the node to the top level.
    void SetParent(const NodeRef& parent);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    std::size_t ChildCount() const { return m_children.size(); }
    Node& ChildAt(std::size_t index) const { return *m_children.at(index); }
    // A copy, so that the tree may change while it is walked.
    std::vector<NodeRef> Children() const;
    bool IsWithin(const Node& ancestor) const;
    // A direct child, or the node at a path such as "board/btn_ok".
    NodeRef FindChild(std::string_view path) const;
    // A direct child when there is one, else the first hit of the same search in each child.
    NodeRef FindDescendant(std::string_view name) const;

    // The descendant that the mould must have, or its component of that type; a miss is a fault.
    template <class T = Node>
    Handle<T> Require(std::string_view name) const
    {
        Handle<T> found;
        if constexpr (std::is_same_v<T, Node>)
            found = FindDescendant(name);
        else if (const NodeRef node = FindDescendant(name))
            found = node->GetComponent<T>();
        if (!found)
            ReportMissing(name, typeid(T));
        return found;
    }

    // --- Placement

    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { m_anchoredPosition = position; }
    // The pivot in the parent's space.
    Vec2 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
    void SetLocalPosition(Vec2 position) { m_anchoredPosition = position - AnchorPoint(); }
    Vec2 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec2 scale) { m_scale = scale; }
    void SetUniformScale(float scale) { m_scale = {scale, scale}; }
    // Degrees, anticlockwise.
    float Angle() const { return m_angle; }
    void SetAngle(float degrees) { m_angle = degrees; }

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { m_pivot = pivot; }
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { m_sizeDelta = sizeDelta; }
    Vec2 Size() const;
    void SetSize(Vec2 size) { m_sizeDelta += size - Size(); }
    // The node's rectangle in its own space.
    Rect LocalRect() const;

    Transform LocalTransform() const { return Transform::Of(LocalPosition(), m_scale, m_angle); }
    Transform WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform()(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse()(point); }
    Rect WorldRect() const { return WorldTransform()(LocalRect()); }

    // --- Looks and taps of the whole subtree

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    // A mask cuts off what its descendants show, and their taps, outside its rectangle.
    bool IsMask() const { return m_isMask; }
    void SetMask(bool isMask) { m_isMask = isMask; }
    // Whether a tap inside the rectangle stops here. Widgets block; pictures and labels do not unless told to.
    bool BlocksTaps() const { return m_blocksTaps; }
    void SetBlocksTaps(bool blocks) { m_blocksTaps = blocks; }
    // The widgets of a subtree that is not interactive still block taps, but do nothing with them.
    bool IsInteractive() const { return m_isInteractive; }
    void SetInteractive(bool interactive) { m_isInteractive = interactive; }

    // --- Components

    template <class T, class... Arguments>
    Handle<T> AddComponent(Arguments&&... arguments)
    {
        Owned<T> component = MakeOwned<T>(std::forward<Arguments>(arguments)...);
        const Handle<T> added = component.get();
        Attach(std::move(component)).OnCreate();
        return added;
    }

    // Adds it without calling OnCreate: for one who builds a whole tree first.
    Component& Attach(Owned<Component> component);

    template <class T>
    Handle<T> GetComponent() const
    {
        for (const Owned<Component>& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return {};
    }

    // Those of this node and all its descendants, parents first.
    template <class T>
    std::vector<Handle<T>> GetComponentsInTree(bool includeInactive = false)
    {
        std::vector<Handle<T>> found;
        Visit(includeInactive, [&](Node& node) {
            for (const Owned<Component>& component : node.m_components)
                if (T* match = dynamic_cast<T*>(component.get()))
                    found.emplace_back(match);
        });
        return found;
    }

    const std::vector<Owned<Component>>& Components() const { return m_components; }

    // This node and its descendants, parents first. The visitor must not add or remove nodes.
    void Visit(bool includeInactive, const std::function<void(Node&)>& visitor);

    // Lets the object (a list cell's panel, say) live exactly as long as this node.
    template <class T>
    Handle<T> Keep(Owned<T> object)
    {
        const Handle<T> kept = object.get();
        m_kept.push_back(std::move(object));
        return kept;
    }

    // Offers the message to every component; one that nobody understands is a fault.
    void SendMessage(std::string_view name, std::string_view argument = {});

    // --- Routines. They never run inside the call that starts them, and end when the node is destroyed or stops
    // being active in the hierarchy; on an inactive node they do not start.

    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle After(float seconds, Action callback) { return StartRoutine({seconds, std::move(callback)}); }
    // Runs every frame until it returns false.
    RoutineHandle EveryFrame(std::function<bool()> step);
    // Runs after the current frame has been drawn.
    RoutineHandle AtEndOfFrame(Action callback);
    void StopAllRoutines();

private:
    friend class World;
    friend class Scheduler;

    Node() = default;

    void OnRetire() override;
    Owned<Node> TakeFromParent();
    void RefreshActiveInHierarchy();
    Vec2 AnchorPoint() const;
    void ReportMissing(std::string_view name, const std::type_info& type) const;

    std::string m_name;
    std::string m_tag;
    std::string m_layer;
    Node* m_parent = nullptr; // top-level nodes hang from the world's hidden root
    std::vector<Owned<Node>> m_children;
    std::vector<Owned<Component>> m_components;
    std::vector<Owned<Object>> m_kept;

    Vec2 m_anchoredPosition;
    Vec2 m_scale{1, 1};
    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta;
    float m_angle = 0;
    float m_alpha = 1;
    unsigned m_routineEpoch = 0; // a routine lasts while this stays what it was at its start
    unsigned m_tweenEpoch = 0;
    bool m_isActive = true;
    bool m_isActiveInHierarchy = true;
    bool m_isMask = false;
    bool m_blocksTaps = false;
    bool m_isInteractive = true;
    bool m_isDying = false;
};

// Destroys the node if it still exists, and empties the handle.
void Destroy(NodeRef& node);

// Delivers a message from outside the engine to the node of that name; false when there is no such node.
bool SendMessage(std::string_view objectName, std::string_view method, std::string_view text);

} // namespace engine
