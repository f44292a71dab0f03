/*
 * Runs the game through one Driver at a time and turns a player's steps into waits, taps and
 * checks. Launch builds the driver from m_options; Quit collects faults, missing texts and the
 * clock before it destroys the driver, so the next launch goes on from there. Most steps rest on
 * WaitUntil, which throws with the game's state when its condition does not come true in time.
 * Steps that use the driver need a Launch before them.
 */
#include "support/Journey.h"

#include "LocalServices.h"
#include "data/records/AccountBaseInfo.h"
#include "data/records/PlayerBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "driver/Commands.h"
#include "driver/Reports.h"
#include "driver/Sight.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/ui/Label.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "support/Blemishes.h"

#include <fmt/format.h>

#include <filesystem>

using namespace Vantrel;

namespace
{

// Longer than a popup's clips and a button's guard against repeats.
constexpr float kSettleSeconds = 0.35f;

std::optional<engine::Vec2> TapPoint(std::string_view nameOrPath)
{
    // Several nodes may share a name; a covered one is passed over for the next that a finger can
    // reach.
    for (const engine::NodeRef& node : Sight::VisibleNodes(nameOrPath))
        if (const auto point = Sight::ReachablePoint(*node))
            return point;
    return std::nullopt;
}

} // namespace

Journey::Journey()
    : m_options{
          .dataDir = m_folder / "data", .language = "English", .clock = engine::DateTime(2026, 3, 1, 12), .seed = 1}
{
    // Fixed here under the first data folder. SwitchToDevice later changes dataDir alone, so every
    // device meets the same server.
    m_options.servicesDir = m_options.dataDir / "services";
    m_options.settings.Set("standInAds", false);
    if (const char* size = std::getenv("TESSORIN_SIZE"))
        std::sscanf(size, "%dx%d", &m_options.screen.width, &m_options.screen.height);
    if (const char* language = std::getenv("TESSORIN_LANGUAGE"))
        m_options.language = language;
}

void Journey::Launch()
{
    // The new driver is built before the pointer lets go of an old one, so a former run must have
    // quit by now. The hook comes next, when the game exists but has not drawn a frame.
    m_driver = std::make_unique<Driver>(m_options);
    BeforeFirstFrame();
    m_driver->Frame();
}

void Journey::Quit()
{
    // TearDown quits as well, so a test that has already quit, or never launched, ends up here
    // without a driver.
    if (!m_driver)
        return;
    EXPECT_THAT(engine::Log::Instance().TakeFaults(), testing::IsEmpty());
    EXPECT_THAT(TextData::Instance().MissedKeys(), testing::IsEmpty());
    m_options.clock = engine::Clock::Instance().Now();
    m_driver.reset();
}

void Journey::Restart()
{
    Quit();
    Launch();
}

void Journey::Restart(Stop stop)
{
    if (stop == Stop::Close)
        return Restart();

    // The preference store as it stands on the disk now; its shared-memory index is rebuilt from the log.
    namespace fs = std::filesystem;
    const fs::path prefs = m_options.dataDir / "prefs";
    const fs::path left = m_folder / "left-by-a-kill";
    fs::remove_all(left);
    fs::create_directories(left);
    // Copied while the game still runs, because quitting lets it write what a kill would have
    // lost. After Quit the copy takes the place of the store, which is removed first since a
    // folder cannot be renamed onto one that holds files.
    for (const fs::directory_entry& file : fs::directory_iterator(prefs))
    {
        if (!file.path().string().ends_with("-shm"))
            fs::copy_file(file.path(), left / file.path().filename());
    }
    Quit();
    fs::remove_all(prefs);
    fs::rename(left, prefs);
    Launch();
}

void Journey::SwitchToDevice(std::string_view name)
{
    m_options.dataDir = m_folder / name;
    Restart();
}

engine::Json Journey::PlayerOnServer()
{
    services::LocalServices* services = Drive().LocalServices();
    const auto player = services ? services->FindPlayer(CurrentAccount().mAccountBaseInfo().Uid()) : std::nullopt;
    if (!player)
        throw DriverError("the game server does not know this player");
    return *player;
}

void Journey::GrantCoins(int coins)
{
    // The server's sum must be read before the grant. With 100 there and 50 to give, the game is
    // set to 150 and the server then rises to the same; the other way round the game would show
    // 200.
    CurrentAccount().mPlayerBaseInfo().SetCoins(CoinsOnServer() + coins);
    Drive().LocalServices()->GrantCoins(CurrentAccount().mAccountBaseInfo().Uid(), coins);
}

void Journey::LogInToFriendsAs(std::string_view name)
{
    Tap("input_name");
    Drive().Type(name);
    Tap("btn_log_in");
    WaitForReplies();
}

void Journey::WaitUntil(std::string_view what, const std::function<bool()>& condition, float seconds)
{
    if (Drive().WaitUntil(condition, seconds))
        return;
    Shot("stuck");
    throw DriverError(fmt::format("waited in vain for {}; the game stands at {}", what, Reports::State().Dump()));
}

void Journey::WaitFor(std::string_view sceneClassName, float seconds)
{
    const auto isThere = [&] {
        return SceneManager::Instance().TopmostSceneName() == sceneClassName || TopScene() == sceneClassName;
    };
    WaitUntil(sceneClassName, isThere, seconds);
    Wait(kSettleSeconds);
}

void Journey::WaitForReplies()
{
    // A reply often sends the next request a frame or two later.
    int quietFrames = 0;
    // Needs six looks in a row with nothing in flight; a single request sets the count back to 0.
    WaitUntil("the replies", [&] {
        quietFrames = engine::Http::Instance().InFlight() == 0 ? quietFrames + 1 : 0;
        return quietFrames > 5;
    });
}

void Journey::Tap(std::string_view nameOrPath)
{
    std::optional<engine::Vec2> point;
    // The point must have moved less than 2 between two looks, so a button that is still sliding
    // is not tapped where it used to be. Seen at 100, 140 and 141, it fails the second look and is
    // tapped at 141 on the third.
    WaitUntil(fmt::format("a chance to tap {}", nameOrPath), [&] {
        const std::optional<engine::Vec2> before = std::exchange(point, TapPoint(nameOrPath));
        return before && point && (*point - *before).Length() < 2;
    });
    Drive().Tap(*point);
    Wait(kSettleSeconds);
}

void Journey::TapAt(std::string_view nameOrPath)
{
    Drive().Tap(Sight::WindowRectOf(*Seen(nameOrPath)).Centre());
    Wait(kSettleSeconds);
}

bool Journey::IsVisible(std::string_view nameOrPath)
{
    return !Sight::VisibleNodes(nameOrPath).empty();
}

bool Journey::CanTap(std::string_view nameOrPath)
{
    return TapPoint(nameOrPath).has_value();
}

engine::NodeRef Journey::Seen(std::string_view nameOrPath)
{
    WaitUntil(fmt::format("the sight of {}", nameOrPath), [&] { return IsVisible(nameOrPath); });
    // The list cannot be empty here, as WaitUntil throws if the node never shows.
    return Sight::VisibleNodes(nameOrPath).front();
}

std::string Journey::TextOf(std::string_view nameOrPath)
{
    return Seen(nameOrPath)->GetComponent<engine::Label>()->Text();
}

std::string Journey::TopScene()
{
    return SceneManager::Instance().TopSceneName();
}

std::vector<std::string> Journey::Popups()
{
    return SceneManager::Instance().PopupNames();
}

engine::Json Journey::Do(std::string_view command)
{
    const engine::Json answer = RunCommand(Drive(), command);
    if (!answer["ok"].AsBool())
        throw DriverError(fmt::format("{}: {}", command, answer["error"].AsString()));
    return answer;
}

void Journey::Shot(std::string_view name)
{
    if (const char* folder = std::getenv("TESSORIN_SHOTS"))
        Drive().Shot(std::filesystem::path(folder) / fmt::format("{}.png", name));
}

void Journey::Inspect(std::string_view name)
{
    Shot(name);
    // ADD_FAILURE does not stop the test, so every blemish is reported and the journey goes on.
    for (const std::string& blemish : Blemishes::OnScreen())
        ADD_FAILURE() << name << ": " << blemish;
}
