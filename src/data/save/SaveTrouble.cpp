#include "data/save/SaveTrouble.h"

#include "engine/platform/Prefs.h"
#include "framework/DelayedCalls.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"

using engine::Prefs;
using engine::SaveFailure;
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

    void SetTold() { m_isTold = true; }

private:
    void OnFailure()
    {
        m_isTold = false;
        // The frame that met the refusal may be opening screens of its own, which the box must not come between.
        GameUtils::DelayCallAction(0, [] {
            const Watcher* watcher = engine::Services::Find<Watcher>();
            if (watcher && !watcher->m_isTold && Prefs::Instance().Failure())
                SaveTrouble::Tell();
        });
    }

    bool m_isTold = false;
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
    if (Watcher* watcher = engine::Services::Find<Watcher>())
        watcher->SetTold();
    const SaveFailure failure = Prefs::Instance().Failure().value_or(SaveFailure());
    UIUtils::ShowMessageBox(Text("save_failed", failure.folder.string(), Reason(failure)), {}, std::move(then));
}

} // namespace SaveTrouble
