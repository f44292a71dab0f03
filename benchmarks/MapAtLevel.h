/*
 * Brings the game to the map at a chosen level, without playing up to it. The constructor starts
 * an offline driver with a fixed clock and seed, waits for the title screen, writes the progress
 * straight into the account and only then changes to the map, so that the map opens with that
 * progress.
 */
#pragma once

#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "driver/Driver.h"
#include "engine/platform/Clock.h"
#include "framework/scenes/SceneManager.h"
#include "support/TempDir.h"

// The game, at rest on the map of a player who has won every level below that one.
class MapAtLevel
{
public:
    explicit MapAtLevel(int level)
        : m_driver(
              {.dataDir = m_folder.Path(), .isOffline = true, .clock = engine::DateTime(2026, 3, 1, 12), .seed = 1})
    {
        Vantrel::SceneManager& scenes = Vantrel::SceneManager::Instance();
        if (!m_driver.WaitUntil([&] { return scenes.CurrentSceneName() == "StartScene"; }, 20))
            throw std::logic_error("the game does not reach its title screen");

        const DataMgr& tables = DataMgr::Instance();
        LocalAccount& account = CurrentAccount();
        account.mCityUnlockInfo().SetCityUnlocked(tables.Level(level).city);
        // Levels count from 0: for level 2, levels 0 and 1 are recorded as won, and for level 0
        // none is.
        for (int won = 0; won < level; ++won)
            account.mPlayerLevelInfo().UpdateLevel(won, 1, tables.PairsCount(won));
        account.mPlayerBaseInfo().SetLastShowMiniGameTime(engine::Clock::Instance().Now());

        scenes.ChangeToScene("MainScene");
        m_driver.Wait(2);
    }

    void Frame() { m_driver.Frame(); }

private:
    // Must stay above the driver, which is given its path on construction and has to be destroyed
    // before it.
    TempDir m_folder;
    Driver m_driver;
};
