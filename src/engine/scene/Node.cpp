/*
 * Keeps the scene tree: parents own their children, and a plain pointer leads back up. Moving and
 * destroying both go through TakeFromParent, which hands the ownership to its caller. Whether a
 * node is active in the hierarchy is cached in the node, so a change of its switch or its parent
 * must pass through RefreshActiveInHierarchy. Sizes and transforms are not cached but worked out
 * through the parents at each call.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine
{
namespace
{

NodeRef FindActive(Node& parent, std::string_view name)
{
    if (const NodeRef child = parent.FindChild(name); child && child->IsActive())
        return child;
    // Direct children have been tried by now; the search goes deeper through active children
    // alone.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.ChildAt(i).IsActive())
            if (const NodeRef found = FindActive(parent.ChildAt(i), name))
                return found;
    return {};
}

} // namespace

NodeRef Node::Create(std::string name, const NodeRef& parent)
{
    Node& owner = parent ? *parent : World::Instance().Root();
    Node& node = *owner.m_children.emplace_back(new Node);
    node.m_name = std::move(name);
    node.m_parent = &owner;
    // A new node is switched on and has no children or components, so the parent's state is its
    // own and nobody needs telling.
    node.m_isActiveInHierarchy = owner.m_isActiveInHierarchy;
    return &node;
}

NodeRef Node::Find(std::string_view name)
{
    return FindActive(World::Instance().Root(), name);
}

void Node::Destroy()
{
    // A dying node has already left its parent, and TakeFromParent needs one.
    if (!m_isDying)
        TakeFromParent().reset();
}

void Node::DestroyAfter(float seconds)
{
    // The Destruction kind starts on an inactive node too and outlasts deactivation. The plain
    // this is enough, as the scheduler checks that the host exists before each step.
    Scheduler::Instance().Start(*this, Scheduler::Kind::Destruction, Scheduler::Wait(seconds, [this] { Destroy(); }));
}

// What the node keeps and its components go first, so that they still find the tree they know.
void Node::OnRetire()
{
    m_isDying = true;
    // Set directly, so components get no OnActiveChange here, and the scheduler refuses new
    // routines on this node from now on.
    m_isActiveInHierarchy = false;
    // By index, since an object that goes may make the list grow.
    for (std::size_t i = 0; i < m_kept.size(); ++i)
        m_kept[i].reset();
    m_kept.clear();
    std::exchange(m_components, {}).clear();
    // The list is read anew each turn, because a child's end may remove its siblings as well.
    while (!m_children.empty())
        m_children.back()->TakeFromParent().reset();
}

Owned<Node> Node::TakeFromParent()
{
    std::vector<Owned<Node>>& siblings = std::exchange(m_parent, nullptr)->m_children;
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& node) { return node.get() == this; });
    Owned<Node> self = std::move(*place);
    // A reverse iterator's base lies one place further on: for B in A, B, C, place.base() is C and
    // next(place).base() is B. The node has been moved out by now, so erasing drops an empty
    // entry.
    siblings.erase(std::next(place).base());
    return self;
}

std::string Node::Path() const
{
    const NodeRef parent = Parent();
    return parent ? parent->Path() + "/" + m_name : m_name;
}

void Node::SetActive(bool active)
{
    if (std::exchange(m_isActive, active) != active)
        RefreshActiveInHierarchy();
}

void Node::RefreshActiveInHierarchy()
{
    const bool isActive = m_isActive && m_parent && m_parent->m_isActiveInHierarchy;
    // An unchanged result cannot change anything below, so the walk ends here.
    if (std::exchange(m_isActiveInHierarchy, isActive) == isActive)
        return;

    if (!isActive)
    {
        // Ends running routines and tweens without searching for them: one started at epoch 3 no
        // longer runs at 4, even if the node becomes active again.
        ++m_routineEpoch;
        ++m_tweenEpoch;
    }
    // Children come first, so a component's hook finds the subtree below already up to date.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RefreshActiveInHierarchy();
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i]->IsEnabled())
            m_components[i]->OnActiveChange(isActive);
}

NodeRef Node::Parent() const
{
    // The hidden root is the one without a parent, so its children report none; this also keeps
    // its name out of Path.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

void Node::SetParent(const NodeRef& parent)
{
    Node& owner = parent ? *parent : World::Instance().Root();
    if (m_isDying || m_parent == &owner)
        return;
    // IsWithin counts the node itself, so this also refuses a node as its own parent. A loop would
    // cut the subtree off from the root.
    if (owner.IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));

    owner.m_children.push_back(TakeFromParent());
    m_parent = &owner;
    RefreshActiveInHierarchy();
}

void Node::SetAsLastSibling()
{
    if (Node* parent = m_parent)
    {
        Owned<Node> self = TakeFromParent();
        parent->m_children.push_back(std::move(self));
        m_parent = parent;
    }
}

void Node::SetAsFirstSibling()
{
    SetAsLastSibling();
    // Moves the last to the front: A in A, B, C first gives B, C, A, then A, B, C.
    if (m_parent)
        std::rotate(m_parent->m_children.begin(), m_parent->m_children.end() - 1, m_parent->m_children.end());
}

std::vector<NodeRef> Node::Children() const
{
    std::vector<NodeRef> children;
    for (const Owned<Node>& child : m_children)
        children.emplace_back(child.get());
    return children;
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

NodeRef Node::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // For "board/btn_ok" the first child called "board" is asked for "btn_ok", and its answer is
    // final even if a second "board" follows.
    for (const Owned<Node>& child : m_children)
        if (child->m_name == path.substr(0, slash))
            return slash == path.npos ? NodeRef(child.get()) : child->FindChild(path.substr(slash + 1));
    return {};
}

NodeRef Node::FindDescendant(std::string_view name) const
{
    NodeRef found = FindChild(name);
    for (std::size_t i = 0; !found && i < m_children.size(); ++i)
        found = m_children[i]->FindDescendant(name);
    return found;
}

void Node::ReportMissing(std::string_view name, const std::type_info& type) const
{
    Log::Fault(fmt::format("{} has no \"{}\" of the kind {}", Path(), name, type.name()));
}

void Node::SetAnchors(Vec2 min, Vec2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
}

Vec2 Node::Size() const
{
    if (m_anchorMin == m_anchorMax || !m_parent)
        return m_sizeDelta;
    // In a parent 800 wide, anchors at 0.25 and 0.75 with a size delta of -20 give 400 - 20 = 380.
    return m_parent->Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

Rect Node::LocalRect() const
{
    const Vec2 size = Size();
    return {-(size * m_pivot), size - size * m_pivot};
}

Vec2 Node::AnchorPoint() const
{
    if (!m_parent)
        return {};
    // Measured from the parent's pivot: anchors at 1 with the parent's pivot at 0.5 give 0.5, or
    // 400 in a parent 800 wide. A zero fraction spares the walk up for the size.
    const Vec2 fraction = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot;
    return fraction == Vec2{} ? Vec2{} : m_parent->Size() * fraction;
}

Transform Node::WorldTransform() const
{
    return m_parent ? m_parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(m_parent ? m_parent->WorldToLocal(position) : position);
}

Vec2 Node::WorldScale() const
{
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

Component& Node::Attach(Owned<Component> component)
{
    component->m_node = this;
    World::Instance().Register(*component);
    return *m_components.emplace_back(std::move(component));
}

void Node::Visit(bool includeInactive, const std::function<void(Node&)>& visitor)
{
    // Looks at the node's own switch, so a visit begun below an inactive parent still goes ahead.
    if (!includeInactive && !m_isActive)
        return;
    visitor(*this);
    for (const Owned<Node>& child : m_children)
        child->Visit(includeInactive, visitor);
}

void Node::SendMessage(std::string_view name, std::string_view argument)
{
    bool isUnderstood = false;
    // The |= does not stop at the first success, so later components get the message too.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        isUnderstood |= m_components[i]->OnMessage(name, argument);
    if (!isUnderstood)
        Log::Fault(fmt::format("nothing on {} understands the message \"{}\"", Path(), name));
}

RoutineHandle Node::StartRoutine(Routine routine)
{
    return Scheduler::Instance().Start(*this, Scheduler::Kind::Routine,
                                       Scheduler::Wait(routine.delaySeconds, std::move(routine.callback)));
}

RoutineHandle Node::EveryFrame(std::function<bool()> step)
{
    return Scheduler::Instance().Start(*this, Scheduler::Kind::Routine,
                                       [step = std::move(step)](float) { return step(); });
}

RoutineHandle Node::AtEndOfFrame(Action callback)
{
    return Scheduler::Instance().Start(*this, Scheduler::Kind::EndOfFrame, Scheduler::Wait(0, std::move(callback)));
}

void Node::StopAllRoutines()
{
    // Reaches end-of-frame callbacks as well, but not tweens or a pending DestroyAfter.
    ++m_routineEpoch;
}

void Destroy(NodeRef& node)
{
    // The handle is emptied first, so code that runs during the destruction already finds it
    // empty.
    if (const NodeRef destroyed = std::exchange(node, {}))
        destroyed->Destroy();
}

bool SendMessage(std::string_view objectName, std::string_view method, std::string_view text)
{
    const NodeRef receiver = Node::Find(objectName);
    if (receiver)
        receiver->SendMessage(method, text);
    // True means that an active node was found, not that it understood the message.
    return static_cast<bool>(receiver);
}

} // namespace engine
