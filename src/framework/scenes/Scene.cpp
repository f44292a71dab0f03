/*
 * Carries a scene from building to destruction and gives its subclasses helpers for the node tree,
 * input and delayed calls. CreateFromMould makes the root, PostCreate may scale it, Enter shows
 * it, and PlayOut or Hide takes it away. The paths of the moulds used on the way are recorded, so
 * that Destroy can drop them from the shared mould manager. Button taps pass through one repeat
 * guard common to all scenes.
 */
#include "framework/scenes/Scene.h"

#include "engine/core/Log.h"
#include "engine/mould/Mould.h"
#include "engine/platform/Device.h"
#include "engine/ui/Widgets.h"
#include "framework/DelayedCalls.h"
#include "framework/Log.h"
#include "framework/assets/AssetLoading.h"
#include "framework/audio/AudioManager.h"
#include "framework/scenes/MouldManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SceneScaleData.h"
#include "framework/scenes/UIEventController.h"
#include "framework/text/TextData.h"

#include <fmt/format.h>

namespace Vantrel
{
namespace
{

using engine::NodeRef;

constexpr std::string_view kTextPrefix = "str_";
constexpr std::string_view kDestroyWhenHideTag = "DestoryWhenHide";
constexpr float kSmallScreenInches = 4.2f;
constexpr float kRepeatGuardSeconds = 0.3f;

// The buttons whose last accepted tap is still within the guard time. The set is a service, so it
// outlives the scene that the button belongs to.
struct PressedButtons
{
    std::set<std::string> s_pressedButtonKeys;
};

void RunUnlessJustPressed(const engine::Node& button, const engine::Action& action)
{
    // The instance id keeps buttons of the same name from blocking each other.
    const std::string key = button.Name() + std::to_string(button.InstanceId());
    if (!engine::Services::Get<PressedButtons>().s_pressedButtonKeys.insert(key).second)
        return;

    // The release is scheduled before the action runs, so an action that throws cannot leave the
    // button blocked. It captures the key and not the button, which the action may destroy.
    GameUtils::DelayCallAction(kRepeatGuardSeconds,
                               [key] { engine::Services::Get<PressedButtons>().s_pressedButtonKeys.erase(key); });
    if (action)
        action();
}

void Localise(engine::Node& node)
{
    const engine::LabelRef label = node.Name().starts_with(kTextPrefix) ? node.GetComponent<engine::Label>() : nullptr;
    if (!label)
        return;

    const std::string key = node.Name().substr(kTextPrefix.size());
    const std::string text = Text(key);
    // Text answers an unknown key with "?" and the key. Such a label keeps its own text with a
    // mark: "str_play" showing "Play" becomes "Play@" when "play" has no text.
    label->SetText(text != "?" + key ? text : label->Text() + "@");
}

} // namespace

void Scene::CreateFromMould(std::string_view canvas, std::string_view path)
{
    CreateFromMould(engine::Node::Find(canvas), path);
}

void Scene::CreateFromMould(const NodeRef& parent, std::string_view path)
{
    const engine::MouldPtr mould = MouldManager::Instance().GetMould(path, m_cacheGroupName);
    // The scene is left without a root; Enter reports that, and the helpers that test the root do
    // nothing.
    if (!mould)
        return SetRootObject({});

    // Made under its parent, so that what stretches has its true size while the subclass looks at it.
    SetRootObject(mould->Instantiate(parent));
    m_rootObj->SetTag("RootObj");
    m_rootObj->SetActive(false);
    m_rootObj->AddComponent<UIEventController>()->SetScene(this);
    m_parent = parent;
    // Recorded for Destroy, which frees the moulds by these paths.
    m_mouldNames.emplace(path);
    replaceText(m_rootObj);
}

void Scene::SetRootObject(const NodeRef& root)
{
    m_rootObj = root;
    // Looked up once here, so the root and its animator must be replaced together through this
    // method.
    m_rootAnimator = root ? root->GetComponent<engine::Animator>() : nullptr;
}

NodeRef Scene::InstantiateMould(const NodeRef& parent, std::string_view path, bool isNeedReplaceText)
{
    if (!parent)
    {
        GameUtils::LogError(fmt::format("parent is null when instantiate mould {}", path));
        return {};
    }
    const engine::MouldPtr mould = MouldManager::Instance().GetMould(path, m_cacheGroupName);
    if (!mould)
        return {};

    const NodeRef instance = mould->Instantiate(parent);
    instance->SetActive(true);
    m_mouldNames.emplace(path);
    if (isNeedReplaceText)
        replaceText(instance);
    return instance;
}

void Scene::replaceText(const NodeRef& root)
{
    // The walk starts at the children, so a label on the root itself is left as it is.
    for (const NodeRef& child : root->Children())
        child->Visit(true, Localise);
}

void Scene::RefreshText()
{
    if (m_rootObj)
        replaceText(m_rootObj);
}

void Scene::PostCreate()
{
    const engine::ScreenInfo& screen = engine::Device::Instance().Screen();
    const float diagonal = std::sqrt(static_cast<float>(screen.width * screen.width + screen.height * screen.height));
    // The diagonal in pixels over the dots per inch gives inches: 640 x 1136 at 326 is about 4.0
    // and gets scaled, 750 x 1334 at 326 is about 4.7 and does not. An unknown density of 0 must
    // be ruled out before the division.
    if (!m_rootObj || screen.dpi <= 0 || diagonal / screen.dpi > kSmallScreenInches)
        return;

    const std::string& name = m_rootObj->Name();
    // The scale is looked up by the name up to the first bracket: "Shop(Clone)" counts as "Shop".
    // A name without a bracket is used whole.
    m_rootObj->SetUniformScale(SceneScaleData::Instance().ScaleOf(name.substr(0, name.find('('))));
}

void Scene::Enter(const SceneData& data)
{
    if (!m_rootObj)
        return engine::Log::Fault(fmt::format("a scene of the group \"{}\" has no mould", m_cacheGroupName));

    m_rootObj->SetParent(m_parent);
    m_rootObj->SetAsLastSibling();
    m_rootObj->SetActive(true);
    // Undoes the block that PlayOut set, since a scene may be entered again after leaving.
    m_rootObj->SetInteractive(true);

    const std::string clip = data.GetOr<std::string>("__anim", "in");
    // The root must already be active here, or the animator would not count as active and the clip
    // would be left out.
    if (m_rootAnimator && m_rootAnimator->IsActiveAndEnabled() && clip != "none")
        m_rootAnimator->Play(clip);
}

void Scene::PlayOut()
{
    // A scene that is not shown plays no clip, so DidOut does not follow from this call.
    if (!IsShown())
        return;
    m_rootObj->SetInteractive(false);
    m_rootAnimator->Play("out");
}

void Scene::Hide()
{
    if (m_rootObj)
    {
        // Looks at direct children alone, and before the root is switched off: afterwards none of
        // them would be active in the hierarchy.
        for (const NodeRef& child : m_rootObj->Children())
            if (child && child->IsActiveInHierarchy() && child->Tag() == kDestroyWhenHideTag)
                child->Destroy();
        m_rootObj->SetActive(false);
    }
    // The flag is cleared before Destroy, so a Hide reached from there cannot destroy a second
    // time.
    if (std::exchange(m_isDestroyAfterHide, false))
        Destroy();
}

void Scene::HideAndFreeGroup()
{
    Hide();
    SceneManager::Instance().FreeSceneGroup(m_cacheGroupName);
}

void Scene::Destroy()
{
    // The instance goes first, then the moulds it was made from, then their asset pack. The list
    // of paths is emptied as it is read, so a repeated call frees no mould twice.
    engine::Destroy(m_rootObj);
    for (const std::string& path : std::exchange(m_mouldNames, {}))
        MouldManager::Instance().FreeMould(path);
    Utils::UnloadAssetPack(m_cacheGroupName);
    SceneManager::Instance().Forget(*this);
}

NodeRef Scene::FindChildRecursion(const NodeRef& parent, std::string_view name)
{
    return parent ? parent->FindDescendant(name) : nullptr;
}

NodeRef Scene::FindChildObject(const NodeRef& parent, std::string_view name)
{
    return FindChildRecursion(parent, name);
}

NodeRef Scene::FindParentWithTag(const NodeRef& child, std::string_view tag)
{
    // The search begins with the child itself and ends with an empty handle above the topmost
    // node.
    return !child || child->Tag() == tag ? child : FindParentWithTag(child->Parent(), tag);
}

std::vector<NodeRef> Scene::FindAllChildrenWithName(const NodeRef& parent, std::string_view name,
                                                    std::string_view exceptionNodeName)
{
    std::vector<NodeRef> found;
    // A node with the excepted name closes off its whole subtree, though the node itself may still
    // be found by its parent's loop. The parent passed in is never part of the result.
    if (parent->Name() == exceptionNodeName)
        return found;

    for (const NodeRef& child : parent->Children())
    {
        if (child->Name() == name)
            found.push_back(child);
        std::ranges::move(FindAllChildrenWithName(child, name, exceptionNodeName), std::back_inserter(found));
    }
    return found;
}

void Scene::RemoveAllChildren(const NodeRef& parent)
{
    // Relies on Destroy lowering the child count at once; otherwise the loop would not end.
    while (parent->ChildCount() > 0)
        parent->ChildAt(parent->ChildCount() - 1).Destroy();
}

void Scene::RemoveChildrenWithTag(const NodeRef& parent, std::string_view tag)
{
    // Works on its own list, since destroying a child changes the parent's. A child with the tag
    // takes its subtree along, so only the others are searched further.
    const std::vector<NodeRef> children = parent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
    {
        if ((*child)->Tag() == tag)
            (*child)->Destroy();
        else
            RemoveChildrenWithTag(*child, tag);
    }
}

void Scene::SetLayer(const NodeRef& object, const std::string& layer)
{
    object->Visit(true, [&](engine::Node& node) { node.SetLayer(layer); });
}

void Scene::AddButtonAction(const engine::ButtonRef& btn, engine::Action action)
{
    if (!btn)
        return;
    // Without this, each new call would add another action to the same tap.
    btn->Clicked.Clear();
    btn->Clicked.Add([btn, action = std::move(action)] { RunUnlessJustPressed(btn->GetNode(), action); });
}

void Scene::AddButtonAction(const NodeRef& parent, std::string_view buttonName, engine::Action action)
{
    AddButtonAction(parent->Require<engine::Button>(buttonName), std::move(action));
}

void Scene::AddButtonAction(std::string_view buttonName, engine::Action action) const
{
    AddButtonAction(m_rootObj, buttonName, std::move(action));
}

void Scene::AddToggleAction(const engine::ToggleRef& toggle, std::function<void(bool)> action)
{
    toggle->ValueChanged.Add([action = std::move(action)](bool isOn) {
        // The sound plays on every change, even when no action was given.
        AudioManager::Instance().PlaySoundEffect("tab");
        if (action)
            action(isOn);
    });
}

void Scene::DelayCall(float seconds, std::function<void(const engine::Json&)> function, const engine::Json& parameters)
{
    // Without a root the call is dropped silently.
    if (m_rootObj)
        m_rootObj->StartRoutine(GameUtils::DelayedFunc(seconds, std::move(function), parameters));
}

engine::RoutineHandle Scene::DelayCallFunc(float seconds, engine::Action function)
{
    // The handle is empty when there is no root to run the call.
    return m_rootObj ? m_rootObj->After(seconds, std::move(function)) : engine::RoutineHandle();
}

void Scene::CallNextFrame(engine::Action function)
{
    if (m_rootObj)
        m_rootObj->AtEndOfFrame(std::move(function));
}

} // namespace Vantrel
