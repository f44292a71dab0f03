#pragma once

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "framework/scenes/SceneData.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Json;
}

namespace Vantrel
{

// The three canvases, lowest first.
namespace Canvases
{
inline constexpr std::string_view FullScreen = "Canvas";
inline constexpr std::string_view Popup = "PopupCanvas";
inline constexpr std::string_view Topmost = "TopmostCanvas";
} // namespace Canvases

// The base of every screen, popup and overlay. It owns one instance of a mould, its root, and the scene manager
// drives it through the virtual methods. Once destroyed it tests false, but its members last to the end of the frame.
class Scene : public engine::Object
{
public:
    explicit Scene(std::string cacheGroupName) : m_cacheGroupName(std::move(cacheGroupName)) {}

    // Builds the root with CreateFromMould and finds its parts.
    virtual void Create() {}
    // Scales the root on a very small screen.
    virtual void PostCreate();
    // Shows the root and plays its clip "in", or the one that "__anim" names.
    virtual void Enter(const SceneData& data);
    // After a change of full screens has finished.
    virtual void PostEnter() {}
    virtual void Exit() { Hide(); }
    virtual void OnLostTop(bool /*isHide*/) {}
    virtual void OnBecomeTop(bool /*needRefresh*/) {}
    virtual void DidIn() {}
    virtual void DidOut() { Hide(); }
    virtual void Hide();
    virtual void Destroy();

    const std::string& CacheGroupName() const { return m_cacheGroupName; }
    const engine::NodeRef& RootObject() const { return m_rootObj; }
    // The host of the scene's delayed calls, which end when it hides.
    const engine::NodeRef& ScriptObject() const { return m_rootObj; }
    bool IsShown() const { return m_rootObj && m_rootObj->IsActive(); }
    int SharedCount() const { return m_sharedCount; }
    void SetSharedCount(int count) { m_sharedCount = count; }
    bool IsDestroyAfterHide() const { return m_isDestroyAfterHide; }
    void SetDestroyAfterHide(bool destroy) { m_isDestroyAfterHide = destroy; }

    // An extra mould, active under that parent and freed with the scene; empty when the mould is missing.
    engine::NodeRef InstantiateMould(const engine::NodeRef& parent, std::string_view path,
                                     bool isNeedReplaceText = true);

    // Gives every label "str_<key>" below the root the text of that key.
    static void replaceText(const engine::NodeRef& root);
    void RefreshText();

    // --- Lookup

    // The node under the root that the mould must have, or its component; a miss is a fault.
    template <class T = engine::Node>
    engine::Handle<T> Require(std::string_view name) const
    {
        return m_rootObj->Require<T>(name);
    }

    // These yield an empty handle when there is no such node.
    static engine::NodeRef FindChildRecursion(const engine::NodeRef& parent, std::string_view name);
    static engine::NodeRef FindChildObject(const engine::NodeRef& parent, std::string_view name);
    engine::NodeRef FindChildObject(std::string_view name) const { return FindChildObject(m_rootObj, name); }
    static engine::NodeRef FindParentWithTag(const engine::NodeRef& child, std::string_view tag);
    static std::vector<engine::NodeRef> FindAllChildrenWithName(const engine::NodeRef& parent, std::string_view name,
                                                                std::string_view exceptionNodeName = {});

    // --- Changing the tree

    static void RemoveAllChildren(const engine::NodeRef& parent);
    static void RemoveChildrenWithTag(const engine::NodeRef& parent, std::string_view tag);
    static void SetLayer(const engine::NodeRef& object, const std::string& layer);

    // --- Input. A handler dies with its widget, so the owner of the widget may capture `this`.

    // Replaces the button's action. Further taps on that button within 0.3 seconds are ignored.
    static void AddButtonAction(const engine::ButtonRef& btn, engine::Action action);
    static void AddButtonAction(const engine::NodeRef& parent, std::string_view buttonName, engine::Action action);
    void AddButtonAction(std::string_view buttonName, engine::Action action) const;
    // Adds to the toggle's actions.
    static void AddToggleAction(const engine::ToggleRef& toggle, std::function<void(bool)> action);

    // --- Delayed calls. They are dropped when the scene hides, so they may capture `this`.

    void DelayCall(float seconds, std::function<void(const engine::Json&)> function, const engine::Json& parameters);
    engine::RoutineHandle DelayCallFunc(float seconds, engine::Action function);
    // At the end of the current frame.
    void CallNextFrame(engine::Action function);

protected:
    // The root stays inactive until Enter. The canvas is one of Canvases.
    void CreateFromMould(std::string_view canvas, std::string_view path);
    void CreateFromMould(const engine::NodeRef& parent, std::string_view path);
    void SetRootObject(const engine::NodeRef& root);

    const engine::AnimatorRef& RootAnimator() const { return m_rootAnimator; }
    // Plays the clip "out", at whose end DidOut runs; meanwhile the scene's buttons do nothing.
    void PlayOut();
    // Hides the scene and frees its cache group, which destroys it.
    void HideAndFreeGroup();

private:
    std::string m_cacheGroupName;
    engine::NodeRef m_rootObj;
    engine::NodeRef m_parent;
    engine::AnimatorRef m_rootAnimator;
    std::set<std::string, std::less<>> m_mouldNames;
    int m_sharedCount = 0;
    bool m_isDestroyAfterHide = false;
};

} // namespace Vantrel
