#pragma once

// Short cuts to a player who has come some way, for journeys and benchmarks. They work from the title screen on.

int FirstLevelOf(int city);
// With one star each, and with the cities open up to that level's.
void WinLevelsBelow(int level);
void FinishTutorials();
// Leaves the missions' tutorial to come.
void FinishBaseTutorial();
void MarkDailyPromptsSeen();
