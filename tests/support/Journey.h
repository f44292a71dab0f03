#pragma once

#include "driver/Driver.h"
#include "engine/formats/Json.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

// A test that plays the whole game as a player would. A step that cannot be taken ends the test and says where the
// game stood; any fault, and any text key without a text, fails it.
class Journey : public testing::Test
{
protected:
    // How long a step waits for the game, in game seconds.
    static constexpr float kPatience = 20;

    Journey();
    void TearDown() override { Quit(); }

    // Starts the game with m_options and runs its first frame. The clock goes on from where the last run stopped.
    void Launch();
    void Quit();
    void Restart();
    // A close quits as the player's window does, and the game writes what it holds; a kill leaves only what the game
    // had saved before it.
    enum class Stop
    {
        Close,
        Kill
    };
    void Restart(Stop stop);
    // Quits, and launches the game on the device of that name; the first is "data". All share one set of services.
    void SwitchToDevice(std::string_view name);
    Driver& Drive() { return *m_driver; }

    // The current account as the game server has it; the player must have logged in once.
    engine::Json PlayerOnServer();
    std::int64_t CoinsOnServer() { return PlayerOnServer()["bucks"].AsLong(); }
    // On the server and in the game.
    void GrantCoins(int coins);
    // Answers the social network's login dialog, once the game has opened it.
    void LogInToFriendsAs(std::string_view name);

    void Wait(float seconds) { Drive().Wait(seconds); }
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds = kPatience);
    // Until that screen is the topmost scene, the top popup or the uncovered full screen, and has come to rest.
    void WaitFor(std::string_view sceneClassName, float seconds = kPatience);
    void WaitForReplies();

    // Waits until a finger can reach the node, taps it, and lets a popup open or close.
    void Tap(std::string_view nameOrPath);
    // Taps where the node is seen, whatever lies over it: a tutorial's catcher, say.
    void TapAt(std::string_view nameOrPath);

    static bool IsVisible(std::string_view nameOrPath);
    static bool CanTap(std::string_view nameOrPath);
    // The foremost visible node of that name, and its text.
    engine::NodeRef Seen(std::string_view nameOrPath);
    std::string TextOf(std::string_view nameOrPath);
    static std::string TopScene();
    static std::vector<std::string> Popups();

    // One line of the driver's language, which must succeed.
    engine::Json Do(std::string_view command);
    // Only when the environment variable TESSORIN_SHOTS names a folder: draws the frame to <name>.png in it. The
    // variables TESSORIN_SIZE (1024x768) and TESSORIN_LANGUAGE change the screen and the language of every journey.
    void Shot(std::string_view name);
    // Takes that shot, and expects the screen as it stands to be free of blemishes (see Blemishes.h).
    void Inspect(std::string_view name);

    TempDir m_folder;
    // Its settings switch the placeholder ads off; set "standInAds" to meet them.
    LaunchOptions m_options;

private:
    // Called at every launch before the first frame: the place for a test's own screens, settings and hooks.
    virtual void BeforeFirstFrame() {}

    std::unique_ptr<Driver> m_driver;
};
