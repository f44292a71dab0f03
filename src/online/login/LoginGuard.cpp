/*
 * Turns offline calls away with a message and passes the others to the start and login chain with
 * its waiting display on.
 */
#include "online/login/LoginGuard.h"

#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "online/login/StartAndLoginManager.h"
#include "online/server/HttpClient.h"

using namespace Vantrel;

void GameUtils::SyncCallProtocol(std::function<void()> onSuccessed, std::function<void()> onFailed)
{
    if (!HttpClient::IsReachable())
    {
        // The box opens on the next frame, after this call has returned, so the lambda holds its
        // own copy of onFailed.
        SceneManager::Instance().CurrentScene()->CallNextFrame(
            [onFailed] { UIUtils::ShowMessageBox(Text("network_not_reachable"), {}, onFailed); });
        return;
    }

    const auto showFailure = [](const std::string&) { UIUtils::ShowMessageBox(Text("server_exception_error")); };
    StartAndLoginManager::Instance().CheckStartAndLogin(std::move(onSuccessed), showFailure, true);
}
