#pragma once

#include "engine/core/Services.h"
#include "framework/scenes/Scene.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel
{

using SceneRef = engine::Handle<Scene>;

struct SceneHistroy
{
    std::string sceneClassName;
};

// Owns the screens, one per class name, and keeps their four layers: the current full screen with its history, the
// stack of popups, the waiting scene and the topmost scene. Features open each other's screens through it, by name.
class SceneManager : public engine::Service<SceneManager>
{
public:
    SceneRef CurrentScene() const { return m_currentScene; }
    SceneRef ExitingScene() const { return m_exitingScene; }
    void SetExitingScene(SceneRef scene) { m_exitingScene = std::move(scene); }
    SceneRef WaitingScene() const { return m_waitingScene; }
    // Makes the scene if it is not cached.
    SceneRef GetScene(std::string_view sceneClassName);
    bool HasPopUpScene() const { return !m_pushHistroy.empty(); }
    SceneRef GetTopScene();
    bool HasTopmostScene() const { return static_cast<bool>(m_topMostScene); }
    std::string GetCurrentHistoryKey() const;

    // --- The layers by name, which makes no scene. A name is empty where there is none.

    std::string CurrentSceneName() const;
    std::string TopSceneName() const;
    std::string TopmostSceneName() const;
    std::vector<std::string> PopupNames() const; // bottom first
    bool IsPopupOpen(const Scene& scene) const;

    // --- Full screens

    void ChangeToScene(std::string_view sceneClassName, const SceneData& data = {});
    void BackToScene(std::string_view sceneClassName, const SceneData& data = {});
    void GoBack();
    void GoBackAndChangeToScene(std::string_view sceneClassName, const SceneData& data = {});
    void BackToAndChangeToScene(std::string_view backToSceneClassName, std::string_view sceneClassName,
                                const SceneData& data = {});
    void BackToAndChangeToScene(std::string_view backToSceneClassName, const std::vector<std::string>& sceneClassNames,
                                const SceneData& data = {});
    void ClearHistroy() { m_histroy.clear(); }
    void HideCurrentScene();

    // --- Popups

    // Empty when that popup is already on top, or cannot be shown.
    SceneRef PushScene(std::string_view sceneClassName, const SceneData& data = {}, bool isHideLowerPushScene = false);
    void PopScene(bool refreshBelowScene);
    // As PopScene when that popup is on top. One that others cover leaves from under them, and nothing becomes top.
    void ClosePopup(const Scene& popup, bool refreshBelowScene);
    void ClearAllPushedScenes();

    // --- Other layers

    void AddWaitingScene(std::string_view waitingSceneName);
    void RemoveWaitingScene();
    void AddTopmostScene(std::string_view sceneClassName, const SceneData& data = {});
    void RemoveTopmostScene(std::string_view sceneClassName);
    SceneRef AddSharedScene(std::string_view sceneClassName, int option = 0, const SceneData& data = {});
    void ReleaseSharedScenes();
    void ExitUnusedSharedScenes();

    // --- Freeing. A scene that is still on screen is destroyed when it hides.

    void FreeSceneGroup(std::string_view groupName);
    void FreeAllSceneGroup();
    void RefreshTextForAllSceneGroup();

    // Lets go of a scene that has destroyed itself.
    void Forget(const Scene& scene);
    // Drops every scene at the end of a run, while the nodes and services that they know still exist.
    void Shutdown();

private:
    using SceneMap = std::map<std::string, engine::Owned<Scene>, std::less<>>;

    SceneRef Cached(std::string_view sceneClassName) const;
    SceneRef GetSceneOrLog(std::string_view sceneClassName);
    static std::vector<SceneRef> ScenesOf(const SceneMap& scenes);
    void FreeScenes(const std::function<bool(const Scene&)>& isFreed);
    void FreeScene(const std::string& sceneClassName);
    void PopHistoryAbove(std::string_view sceneClassName);

    SceneMap m_cachedScenes;
    SceneMap m_cachedSharedScenes;
    std::vector<engine::Owned<Scene>> m_freedWhileShown;
    std::vector<SceneHistroy> m_histroy;
    std::vector<SceneHistroy> m_pushHistroy;
    std::set<std::string, std::less<>> m_openTopmostNames;
    SceneRef m_currentScene;
    SceneRef m_exitingScene;
    SceneRef m_waitingScene;
    SceneRef m_topMostScene;
    std::string m_currentSceneName;
    std::string m_topMostSceneName;
};

} // namespace Vantrel
