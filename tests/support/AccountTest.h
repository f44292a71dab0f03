#pragma once

#include "data/save/PrefStoreManager.h"
#include "engine/core/Services.h"
#include "engine/formats/Json.h"
#include "engine/platform/DateTime.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

// A run of the game without a screen: the built-in tables are loaded, the clock stands at noon on 1 March 2026, chance
// is seeded, and CurrentAccount() is a new player's. Any fault fails the test.
class AccountTest : public testing::Test
{
protected:
    AccountTest();
    ~AccountTest() override;

    // Ends the run and starts the next on the same preferences and at the same moment: only what was saved is still
    // there. The zone is the one that TZ names then.
    void Restart();
    // Moves the device's clock, back when negative. No frame runs.
    static void Wait(double seconds);
    static engine::DateTime Now();
    // Puts the player at that level, with its city open.
    static void ReachLevel(int level);
    // For writing expected and incoming values as text.
    static engine::Json Parse(std::string_view text);

    // What a crash at this moment would leave of an entry.
    std::string OnDisk(std::string_view key) const;

private:
    void Start(engine::DateTime now);
    void Stop();

    TempDir m_prefsFolder;
    std::optional<engine::Services> m_services;
};
