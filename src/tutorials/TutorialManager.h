#pragma once

#include "engine/core/Object.h"
#include "engine/core/Services.h"

class LevelFreeShuffle;

// Opens the steps of the base tutorial at the screens and levels that the tutorial table names.
class TutorialManager : public engine::Service<TutorialManager>
{
public:
    // Whether the level has a step that the player has not finished.
    bool IsTutorialLevel(int level) const;

    // Unlocks the feature that the step of that screen and level introduces.
    void CheckTutorialUnlock(int scene, int level);

    // Returns whether a step has opened.
    bool CheckBaseTutorial(int scene, int level);

    // At a player's first dead end: unlocks the reshuffle, gives a few items and opens the step over that popup.
    void TriggerReshuffleTutorial(engine::Handle<LevelFreeShuffle> popup);
};
