#pragma once

#include "tutorials/TutorialStepScene.h"

#include <array>

// The eleven steps of the base tutorial.

// Match two tiles, and see the score.
class TutorialBaseAndScoreScene final : public TutorialStepScene
{
public:
    TutorialBaseAndScoreScene();

private:
    void Begin() override;
};

// On the map: tap the next level.
class TutorialWelcome final : public TutorialStepScene
{
public:
    TutorialWelcome();

private:
    void Begin() override;
    void AfterOut() override;
};

// The clock is running.
class TutorialTimeLimit final : public TutorialStepScene
{
public:
    TutorialTimeLimit();

private:
    void Begin() override;
};

// Pairs fill the bars that earn stars.
class TutorialStar final : public TutorialStepScene
{
public:
    TutorialStar();

private:
    void Begin() override;
};

// A tile needs an open side.
class TutorialFreeTileSideScene final : public TutorialStepScene
{
public:
    TutorialFreeTileSideScene();

private:
    void Begin() override;
};

// A tile must have nothing on it.
class TutorialFreeTileTopScene final : public TutorialStepScene
{
public:
    TutorialFreeTileTopScene();

private:
    void Begin() override;
};

// Ask for a hint, and match the hinted pair.
class TutorialHintScene final : public TutorialStepScene
{
public:
    TutorialHintScene();

private:
    void Begin() override;
    void OnHint(std::array<int, 2> tiles);
};

// On the map: the shop has other tile sets.
class TutrorialShopAndNewTile final : public TutorialStepScene
{
public:
    TutrorialShopAndNewTile();

private:
    void Begin() override;
};

// Use the booster of quick hints.
class TutorialAutoHintScene final : public TutorialStepScene
{
public:
    TutorialAutoHintScene();

private:
    void Begin() override;
};

// Use the booster that greys blocked tiles.
class TutorialHighlightScene final : public TutorialStepScene
{
public:
    TutorialHighlightScene();

private:
    void Begin() override;
};

// At the first dead end: reshuffle. Data: "scene", the LevelFreeShuffle popup.
class TutorialReshuffleScene final : public TutorialStepScene
{
public:
    TutorialReshuffleScene();

private:
    void Begin() override;
};
