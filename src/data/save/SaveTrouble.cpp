#include "data/save/SaveTrouble.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Engine.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"

#include <utility>

using engine::Prefs;
using engine::SaveFailure;
using Vantrel::SceneManager;
using Vantrel::SceneRef;
using Vantrel::Text;

namespace
{

constexpr std::string_view kBox = "MessageBox";

std::string Reason(const SaveFailure& failure)
{
    switch (failure.cause)
    {
    case SaveFailure::Cause::DiskFull:
        return Text("save_failed_full");
    case SaveFailure::Cause::Locked:
        return Text("save_failed_locked");
    case SaveFailure::Cause::NotAllowed:
        return Text("save_failed_not_allowed");
    case SaveFailure::Cause::Other:
        break;
    }
    return failure.reason;
}

std::string Message()
{
    const SaveFailure failure = Prefs::Instance().Failure().value_or(SaveFailure());
    return Text("save_failed", failure.folder.string(), Reason(failure));
}

class Watcher : public engine::Service<Watcher>
{
public:
    Watcher()
    {
        Prefs::Instance().SetFailureListener([this](const SaveFailure&) { OnFailure(); });
        if (Prefs::Instance().Failure())
            OnFailure();
    }

    // The store outlives the game, and goes on trying after it.
    ~Watcher()
    {
        if (Prefs* prefs = engine::Services::Find<Prefs>())
            prefs->SetFailureListener({});
    }

    void Tell(engine::Action then)
    {
        m_then = std::move(then);
        Show();
    }

private:
    // The box waits for a frame of its own: the one that met the refusal may be opening screens, which it must not come
    // between. Until the player has closed it, it stays in front: the screens that follow may sweep it away or cover
    // it. It is shared with the game's other messages, which it leaves alone.
    void OnFailure()
    {
        m_isSeen = false;
        if (m_looking)
            return;
        m_looking = Vantrel::Engine::Instance().GetNode().EveryFrame([] {
            const Watcher* watcher = engine::Services::Find<Watcher>();
            if (!watcher || watcher->m_isSeen || !Prefs::Instance().Failure())
                return false;
            KeepInFront();
            return true;
        });
    }

    static void KeepInFront()
    {
        SceneManager& scenes = SceneManager::Instance();
        const SceneRef box = scenes.CurrentScene() ? scenes.GetScene(kBox) : SceneRef();
        if (!box)
            return;
        if (!scenes.IsPopupOpen(*box))
            return Instance().Show();
        const bool isOurs = box->Require<engine::Label>("txt_content")->Text() == Message();
        if (isOurs && scenes.TopSceneName() != kBox)
        {
            scenes.ClosePopup(*box, false);
            Instance().Show();
        }
    }

    void Show()
    {
        UIUtils::ShowMessageBox(Message(), {}, [] {
            Watcher* watcher = engine::Services::Find<Watcher>();
            if (!watcher)
                return;
            watcher->m_isSeen = true;
            if (const engine::Action then = std::exchange(watcher->m_then, {}))
                then();
        });
    }

    bool m_isSeen = false;
    // What follows, once the player has closed the box, the request that could not be saved.
    engine::Action m_then;
    engine::RoutineHandle m_looking;
};

} // namespace

namespace SaveTrouble
{

void Watch()
{
    Watcher::Instance();
}

void Tell(engine::Action then)
{
    if (Watcher* watcher = engine::Services::Find<Watcher>())
        watcher->Tell(std::move(then));
    else
        UIUtils::ShowMessageBox(Message(), {}, std::move(then));
}

} // namespace SaveTrouble
