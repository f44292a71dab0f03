/*
 * Moves the game between full screens, popups and the other layers by calling the life-cycle
 * methods of scenes looked up by class name. GetScene makes a scene on first use and caches it,
 * while shared scenes sit in a map of their own with a use count. ChangeToScene is the path that
 * the back and change methods end in: they trim the history first and it pushes the new entry.
 * Scene calls can lead back into this class, so state is mostly updated around them with care for
 * order, and handles are tested again afterwards.
 */
#include "framework/scenes/SceneManager.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Memory.h"
#include "framework/Log.h"
#include "framework/scenes/SceneFactory.h"

#include <fmt/format.h>

namespace Vantrel
{
namespace
{

// A popup that was pushed again from under another is one scene with two entries. Once it has closed, the lower entry
// would be a popup that nobody can see or close.
void TakeOff(std::vector<SceneHistroy>& popups, std::string sceneClassName)
{
    // The name is taken by value because callers may pass one that belongs to an entry erased
    // here.
    std::erase_if(popups, [&](const SceneHistroy& entry) { return entry.sceneClassName == sceneClassName; });
}

} // namespace

SceneRef SceneManager::Cached(std::string_view sceneClassName) const
{
    const auto found = m_cachedScenes.find(sceneClassName);
    return found != m_cachedScenes.end() ? found->second.get() : nullptr;
}

SceneRef SceneManager::GetScene(std::string_view sceneClassName)
{
    if (const SceneRef cached = Cached(sceneClassName))
        return cached;

    engine::Owned<Scene> scene = SceneFactory::Instance().CreateScene(sceneClassName);
    if (!scene)
        return {};
    scene->Create();
    scene->PostCreate();
    // The scene enters the cache after Create and PostCreate, so Cached does not find it while
    // those two run.
    return (m_cachedScenes[std::string(sceneClassName)] = std::move(scene)).get();
}

SceneRef SceneManager::GetSceneOrLog(std::string_view sceneClassName)
{
    const SceneRef scene = GetScene(sceneClassName);
    if (!scene)
        GameUtils::LogError(fmt::format("scene class not found:{}", sceneClassName));
    return scene;
}

SceneRef SceneManager::GetTopScene()
{
    // A popup is found by name through GetScene, so this can build the scene anew if the cache no
    // longer has it.
    return HasPopUpScene() ? GetScene(m_pushHistroy.back().sceneClassName) : m_currentScene;
}

std::string SceneManager::GetCurrentHistoryKey() const
{
    std::string key;
    // Reads from newest to oldest: a history of A, B, C gives "C_B_A".
    for (auto entry = m_histroy.rbegin(); entry != m_histroy.rend(); ++entry)
        key += (key.empty() ? "" : "_") + entry->sceneClassName;
    GameUtils::Log("!!!!!!!!! history: " + key);
    return key;
}

std::string SceneManager::CurrentSceneName() const
{
    return m_currentScene ? m_currentSceneName : std::string();
}

std::string SceneManager::TopSceneName() const
{
    return HasPopUpScene() ? m_pushHistroy.back().sceneClassName : CurrentSceneName();
}

std::string SceneManager::TopmostSceneName() const
{
    return m_topMostScene ? m_topMostSceneName : std::string();
}

std::vector<std::string> SceneManager::PopupNames() const
{
    std::vector<std::string> names;
    for (const SceneHistroy& entry : m_pushHistroy)
        names.push_back(entry.sceneClassName);
    return names;
}

bool SceneManager::IsPopupOpen(const Scene& scene) const
{
    return std::ranges::any_of(m_pushHistroy,
                               [&](const SceneHistroy& entry) { return Cached(entry.sceneClassName).Get() == &scene; });
}

void SceneManager::ChangeToScene(std::string_view sceneClassName, const SceneData& data)
{
    // A copy, since the caller's view may refer to text that goes away while the old screen exits.
    const std::string name(sceneClassName);
    // Looked up before anything exits, so an unknown name leaves the current screen up.
    SceneRef next = GetSceneOrLog(name);
    if (!next)
        return;

    m_exitingScene = m_currentScene;
    if (m_currentScene)
        m_currentScene->Exit();
    // Each shared scene loses one use here, and the check for unused ones waits until the next
    // frame. If the next screen adds the same shared scene while entering, its count goes 1, 0, 1
    // and it stays up without an exit.
    ReleaseSharedScenes();

    // A screen that follows itself may have freed its own group on the way out.
    if (!next)
        next = GetScene(name);
    next->Enter(data);
    m_currentScene = next;
    m_currentSceneName = name;
    next->CallNextFrame([this] { ExitUnusedSharedScenes(); });
    m_histroy.push_back({name});
    // This has to follow the change of m_currentScene: PopScene needs a current scene, and once
    // the last popup is gone it tells the new screen that it is on top. Popups pushed during Enter
    // are closed here too, while those pushed from PostEnter stay.
    ClearAllPushedScenes();
    next->PostEnter();
}

void SceneManager::PopHistoryAbove(std::string_view sceneClassName)
{
    // Keeps the named entry as the last one: A, B, C with B becomes A, B. A name that is not in
    // the history empties it.
    while (!m_histroy.empty() && m_histroy.back().sceneClassName != sceneClassName)
        m_histroy.pop_back();
}

void SceneManager::BackToScene(std::string_view sceneClassName, const SceneData& data)
{
    PopHistoryAbove(sceneClassName);
    // The target's own entry goes too, because ChangeToScene pushes it again. Going back to A from
    // A, B, C leaves just A, not A twice.
    if (!m_histroy.empty())
        m_histroy.pop_back();
    ChangeToScene(sceneClassName, data);
}

void SceneManager::GoBack()
{
    if (m_histroy.size() <= 1)
        return;
    m_histroy.pop_back();
    // From A, B, C the first pop leaves B last, and BackToScene removes and re-adds it, giving A,
    // B. The name is copied because its entry is removed on the way.
    BackToScene(std::string(m_histroy.back().sceneClassName));
}

void SceneManager::GoBackAndChangeToScene(std::string_view sceneClassName, const SceneData& data)
{
    if (m_histroy.size() <= 1)
        return;
    // The new screen takes the place of the current entry: A, B with C becomes A, C.
    m_histroy.pop_back();
    ChangeToScene(sceneClassName, data);
}

void SceneManager::BackToAndChangeToScene(std::string_view backToSceneClassName, std::string_view sceneClassName,
                                          const SceneData& data)
{
    BackToAndChangeToScene(backToSceneClassName, std::vector{std::string(sceneClassName)}, data);
}

void SceneManager::BackToAndChangeToScene(std::string_view backToSceneClassName,
                                          const std::vector<std::string>& sceneClassNames, const SceneData& data)
{
    if (sceneClassNames.empty())
        return;
    PopHistoryAbove(backToSceneClassName);
    // Names before the last are recorded without being entered. From A, B, going back to A with
    // the list C, D shows D and leaves A, C, D, so GoBack then opens C.
    for (std::size_t i = 0; i + 1 < sceneClassNames.size(); ++i)
        m_histroy.push_back({sceneClassNames[i]});
    ChangeToScene(sceneClassNames.back(), data);
}

void SceneManager::HideCurrentScene()
{
    // The handle is emptied before Hide runs. Until the next ChangeToScene there is no current
    // scene, so PushScene and PopScene refuse to work; the history is kept.
    if (const SceneRef current = std::exchange(m_currentScene, {}))
        current->Hide();
}

SceneRef SceneManager::PushScene(std::string_view sceneClassName, const SceneData& data, bool isHideLowerPushScene)
{
    if (!m_currentScene)
    {
        GameUtils::LogError("Error when PushScene: no current scene.");
        return {};
    }
    if (HasPopUpScene() && m_pushHistroy.back().sceneClassName == sceneClassName)
        return {};
    const SceneRef popup = GetSceneOrLog(sceneClassName);
    if (!popup)
        return {};

    // The popup is on the stack before it enters: one that it opens while entering lies above it there, as on screen.
    const SceneRef below = GetTopScene();
    m_pushHistroy.push_back({std::string(sceneClassName)});
    popup->Enter(data);
    // Entering may already have closed or destroyed the popup, in which case the scene below has
    // not lost its place and must not be told so.
    if (below && popup && IsPopupOpen(*popup))
        below->OnLostTop(isHideLowerPushScene);
    return popup;
}

void SceneManager::PopScene(bool refreshBelowScene)
{
    if (!m_currentScene)
        return GameUtils::LogError("Error when PopScene: no current scene.");
    if (!HasPopUpScene())
        return;

    const SceneRef popup = GetTopScene();
    // The entry goes before Exit, so code run by Exit sees the next scene as top. Every entry of
    // that name goes: popping P from P, Q, P leaves Q.
    TakeOff(m_pushHistroy, TopSceneName());
    popup->Exit();
    m_exitingScene = popup;
    // When no popup is left, this is the current full screen.
    if (const SceneRef top = GetTopScene())
        top->OnBecomeTop(refreshBelowScene);
}

void SceneManager::ClosePopup(const Scene& popup, bool refreshBelowScene)
{
    const auto isIt = [&](const SceneHistroy& entry) { return Cached(entry.sceneClassName).Get() == &popup; };
    const auto entry = std::find_if(m_pushHistroy.rbegin(), m_pushHistroy.rend(), isIt);
    if (entry == m_pushHistroy.rend())
        return;
    if (entry == m_pushHistroy.rbegin())
        return PopScene(refreshBelowScene);

    // The handle is taken first because TakeOff erases the element that the iterator refers to.
    const SceneRef covered = Cached(entry->sceneClassName);
    TakeOff(m_pushHistroy, entry->sceneClassName);
    covered->Exit();
}

void SceneManager::ClearAllPushedScenes()
{
    // Without a current scene PopScene returns before removing anything, so the second test keeps
    // this loop from running forever. Entries left over in that case are dropped below without an
    // Exit.
    while (HasPopUpScene() && m_currentScene)
        PopScene(false);
    m_pushHistroy.clear();
}

void SceneManager::AddWaitingScene(std::string_view waitingSceneName)
{
    if (const SceneRef scene = GetSceneOrLog(waitingSceneName))
    {
        scene->Enter({{"__anim", "none"}});
        m_waitingScene = scene;
    }
}

void SceneManager::RemoveWaitingScene()
{
    // The handle stays set after the exit, which is why FreeScene also asks whether the waiting
    // scene is shown.
    if (m_waitingScene)
        m_waitingScene->Exit();
}

void SceneManager::AddTopmostScene(std::string_view sceneClassName, const SceneData& data)
{
    if (const SceneRef scene = GetSceneOrLog(sceneClassName))
    {
        m_openTopmostNames.emplace(sceneClassName);
        scene->Enter(data);
        m_topMostScene = scene;
        m_topMostSceneName = sceneClassName;
    }
}

// Closes one topmost scene and picks which remaining one the layer reports. With A and B open and
// B reported, removing B reports A, while removing A leaves B. If the reported one goes, the first
// remaining name in sorted order takes over.
void SceneManager::RemoveTopmostScene(std::string_view sceneClassName)
{
    const SceneRef scene = Cached(sceneClassName);
    if (!scene)
        return;

    m_openTopmostNames.erase(std::string(sceneClassName));
    // A toast that comes and goes over a tutorial step must not leave the step forgotten.
    m_topMostSceneName = m_openTopmostNames.contains(m_topMostSceneName) ? m_topMostSceneName
                         : m_openTopmostNames.empty()                    ? std::string()
                                                                         : *m_openTopmostNames.begin();
    m_topMostScene = Cached(m_topMostSceneName);
    // Exit comes last, so code that it runs already sees the layer without this scene.
    scene->Exit();
}

SceneRef SceneManager::AddSharedScene(std::string_view sceneClassName, int, const SceneData& data)
{
    auto entry = m_cachedSharedScenes.find(sceneClassName);
    if (entry == m_cachedSharedScenes.end())
    {
        engine::Owned<Scene> made = SceneFactory::Instance().CreateScene(sceneClassName);
        if (!made)
            return {};
        made->Create();
        entry = m_cachedSharedScenes.emplace(sceneClassName, std::move(made)).first;
    }

    const SceneRef scene = entry->second.get();
    // Each call adds a use and enters the scene again, even when it was cached already.
    scene->SetSharedCount(scene->SharedCount() + 1);
    scene->Enter(data);
    return scene;
}

void SceneManager::ReleaseSharedScenes()
{
    // Takes one use from each scene however many calls added them, so a count of 2 becomes 1, and
    // stops at 0. Nothing exits until ExitUnusedSharedScenes runs.
    for (const auto& [name, scene] : m_cachedSharedScenes)
        scene->SetSharedCount(std::max(0, scene->SharedCount() - 1));
}

void SceneManager::ExitUnusedSharedScenes()
{
    // Walks a copy of handles, because an exit can lead to Forget, which erases from the map. A
    // handle whose scene has gone tests false.
    for (const SceneRef& scene : ScenesOf(m_cachedSharedScenes))
        if (scene && scene->SharedCount() <= 0)
            scene->Exit();
}

void SceneManager::FreeSceneGroup(std::string_view groupName)
{
    FreeScenes([group = std::string(groupName)](const Scene& scene) { return scene.CacheGroupName() == group; });
}

void SceneManager::FreeAllSceneGroup()
{
    FreeScenes([](const Scene&) { return true; });
}

void SceneManager::FreeScenes(const std::function<bool(const Scene&)>& isFreed)
{
    // Names are collected first because FreeScene can take entries out of the map being walked.
    std::vector<std::string> names;
    for (const auto& [name, scene] : m_cachedScenes)
        if (isFreed(*scene))
            names.push_back(name);
    for (const std::string& name : names)
        FreeScene(name);

    for (const SceneRef& scene : ScenesOf(m_cachedSharedScenes))
        if (scene && isFreed(*scene) && scene->SharedCount() <= 0)
            scene->Destroy();
    // Runs after the scenes are let go, so that assets which they alone used can be unloaded.
    engine::Resources::Instance().UnloadUnused();
    engine::ReturnFreeMemory();
}

void SceneManager::FreeScene(const std::string& sceneClassName)
{
    const SceneRef scene = Cached(sceneClassName);
    if (!scene)
        return;

    // An open scene stays in the cache, where the layer that names it will look for it.
    const bool isOpen = IsPopupOpen(*scene) ||
                        (scene->IsShown() && (scene == m_waitingScene || m_openTopmostNames.contains(sceneClassName)));
    // A hidden scene is destroyed at once, unless it is the current screen and not yet exiting.
    if (!isOpen && !scene->IsShown() && (scene != m_currentScene || scene == m_exitingScene))
        return scene->Destroy();

    scene->SetDestroyAfterHide(true);
    // Moving the scene out of the cache keeps it alive until it has hidden, while GetScene can
    // already build a new one under the same name.
    if (!isOpen)
        m_freedWhileShown.push_back(std::move(m_cachedScenes.extract(sceneClassName).mapped()));
}

void SceneManager::RefreshTextForAllSceneGroup()
{
    for (const SceneMap* scenes : {&m_cachedScenes, &m_cachedSharedScenes})
        for (const SceneRef& scene : ScenesOf(*scenes))
            scene->RefreshText();
    engine::Resources::Instance().UnloadUnused();
}

std::vector<SceneRef> SceneManager::ScenesOf(const SceneMap& scenes)
{
    std::vector<SceneRef> handles;
    for (const auto& [name, scene] : scenes)
        handles.emplace_back(scene.get());
    return handles;
}

void SceneManager::Forget(const Scene& scene)
{
    // Matched by address, not by name: after FreeScene a new scene may be cached under the name of
    // the one that is leaving.
    const auto isIt = [&](const auto& entry) { return entry.second.get() == &scene; };
    std::erase_if(m_cachedScenes, isIt);
    std::erase_if(m_cachedSharedScenes, isIt);
    std::erase_if(m_freedWhileShown, [&](const engine::Owned<Scene>& freed) { return freed.get() == &scene; });
}

void SceneManager::Shutdown()
{
    // The scenes are dropped by their owners without an Exit call.
    m_pushHistroy.clear();
    m_freedWhileShown.clear();
    m_cachedSharedScenes.clear();
    m_cachedScenes.clear();
}

} // namespace Vantrel
