#include "data/save/SaveTrouble.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "framework/Engine.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"

using engine::Prefs;
using engine::SaveFailure;
using Vantrel::SceneManager;
using Vantrel::Text;

namespace
{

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

    void SetSeen() { m_isSeen = true; }

private:
    // The box waits for a frame of its own: the one that met the refusal may be opening screens, which it must not come
    // between. Until the player has closed it, it comes back whenever the way is clear, for the screens that follow may
    // sweep it away, and it is shared with the game's other messages.
    void OnFailure()
    {
        m_isSeen = false;
        if (m_looking)
            return;
        m_looking = Vantrel::Engine::Instance().GetNode().EveryFrame([] {
            Watcher* watcher = engine::Services::Find<Watcher>();
            if (!watcher || watcher->m_isSeen || !Prefs::Instance().Failure())
                return false;
            if (SceneManager::Instance().CurrentScene() && !IsBoxOpen())
                SaveTrouble::Tell();
            return true;
        });
    }

    static bool IsBoxOpen()
    {
        SceneManager& scenes = SceneManager::Instance();
        const Vantrel::SceneRef box = scenes.GetScene("MessageBox");
        return box && scenes.IsPopupOpen(*box);
    }

    bool m_isSeen = false;
    engine::RoutineHandle m_looking;
};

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

} // namespace

namespace SaveTrouble
{

void Watch()
{
    Watcher::Instance();
}

void Tell(engine::Action then)
{
    const SaveFailure failure = Prefs::Instance().Failure().value_or(SaveFailure());
    UIUtils::ShowMessageBox(Text("save_failed", failure.folder.string(), Reason(failure)), {},
                            [then = std::move(then)] {
                                if (Watcher* watcher = engine::Services::Find<Watcher>())
                                    watcher->SetSeen();
                                if (then)
                                    then();
                            });
}

} // namespace SaveTrouble
