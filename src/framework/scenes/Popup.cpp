/*
 * Takes a popup from building to leaving: opening state and closing are the scene manager's
 * business, while DidOut decides what remains afterwards.
 */
#include "framework/scenes/Popup.h"

#include "framework/scenes/SceneManager.h"

namespace Vantrel
{

Popup::Popup(std::string cacheGroupName, std::string mouldPath)
    : Scene(std::move(cacheGroupName)), m_mouldPath(std::move(mouldPath))
{}

void Popup::Create()
{
    CreateFromMould(Canvases::Popup, m_mouldPath);
}

void Popup::DidOut()
{
    // A global popup is hidden with its root kept, unless SetDestroyAfterHide was set, in which
    // case Hide destroys it.
    if (CacheGroupName() == kGlobalGroup)
        Hide();
    else
        HideAndFreeGroup();
}

bool Popup::IsOpen() const
{
    return SceneManager::Instance().IsPopupOpen(*this);
}

void Popup::Close(bool refreshBelowScene)
{
    SceneManager::Instance().ClosePopup(*this, refreshBelowScene);
}

engine::Action Popup::CloseIfOpen(bool refreshBelowScene)
{
    return Guard([this, refreshBelowScene] { Close(refreshBelowScene); });
}

} // namespace Vantrel
