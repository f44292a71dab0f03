/*
 * Plays a level popup out first and runs its stored outcome afterwards, at most once, and only if
 * the popup is still open by then.
 */
#include "level/screens/LevelPopup.h"

#include "level/screens/LevelScene.h"

LevelPopup::LevelPopup(std::string mouldPath) : Popup(std::string(LevelScene::kCacheGroup), std::move(mouldPath)) {}

void LevelPopup::LeaveThen(engine::Action outcome)
{
    m_outcome = std::move(outcome);
    PlayOut();
}

void LevelPopup::DidOut()
{
    // Taken out of the member before it runs, so an outcome can neither repeat nor linger for the
    // next showing.
    const engine::Action outcome = std::exchange(m_outcome, {});
    // A change of screens may have closed it meanwhile.
    const bool isDue = outcome && IsOpen();
    Hide();
    if (!isDue)
        return;
    Close();
    outcome();
}
