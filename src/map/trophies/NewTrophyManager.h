#pragma once

#include "engine/core/Services.h"

#include <deque>
#include <string>

// The trophies that wait for their toast, oldest first.
class NewTrophyManager : public engine::Service<NewTrophyManager>
{
public:
    void AddNewTrophy(const std::string& achievementId);
    // Nothing while a toast is on show: it asks again when it leaves.
    void ShowNext();

    bool IsShowing() const { return m_isShowing; }
    void SetIsShowing(bool isShowing) { m_isShowing = isShowing; }

private:
    std::deque<std::string> m_newAchievementIds;
    bool m_isShowing = false;
};
