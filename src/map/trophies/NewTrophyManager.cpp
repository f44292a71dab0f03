/*
 * Queues trophy ids and hands them one at a time to the toast, which sets and clears m_isShowing
 * itself.
 */
#include "map/trophies/NewTrophyManager.h"

#include "framework/scenes/SceneManager.h"

#include <algorithm>

void NewTrophyManager::AddNewTrophy(const std::string& achievementId)
{
    // Only waiting ids are compared; one already taken out by ShowNext can be queued again.
    if (std::ranges::find(m_newAchievementIds, achievementId) == m_newAchievementIds.end())
        m_newAchievementIds.push_back(achievementId);
}

void NewTrophyManager::ShowNext()
{
    if (m_isShowing || m_newAchievementIds.empty())
        return;
    const std::string achievementId = std::move(m_newAchievementIds.front());
    m_newAchievementIds.pop_front();
    Vantrel::SceneManager::Instance().AddTopmostScene("NewTrophyPrompt", {{"achievementId", achievementId}});
}
