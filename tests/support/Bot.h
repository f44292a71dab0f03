#pragma once

#include "support/MapJourney.h"

#include <map>
#include <set>

// A player who knows nothing but what the screen shows: it follows Pelmuk, matches any free pair, declines every offer
// and waits out lives and gates. It acts by taps alone.
class Bot : public MapJourney
{
protected:
    // One move after another; it throws when the game stops getting anywhere.
    void PlayUntil(const std::function<bool()>& isDone);
    void PlayUntilLevel(int level);

    // Called whenever a tutorial step has come to rest on a new page, before the bot acts on it.
    virtual void OnTutorialPage(const std::string& /*step*/, int /*page*/) {}

    // Of every screen, popup and step that the bot has acted on.
    std::set<std::string> m_screensMet;
    // A careless bot takes the lowest pair, and so runs into dead ends.
    bool m_isCareless = false;

private:
    void Move();
    void FollowTutorial(const std::string& step);
    void TapThroughHole();
    void PlayBoard();
    void TravelOn();
    void PassGate();
    bool TapFirstOf(std::initializer_list<std::string_view> names);

    std::string m_lastScreen;
    std::string m_lastPage;
    std::map<std::string, int> m_pagesSeen;
};
