/*
 * Opens the game's screens one after another, for each supported language and each of three screen
 * shapes, and reports flawed labels. The Visit methods bring a screen up, inspect it through Look,
 * and use Try to put other texts into a label in turn. Screens that were shown gather in m_seen,
 * which is finally checked against kScreens. The visits form one sequence whose order counts: the
 * guest's part comes first, then ComeBackConnected restarts with the progress, missions and
 * friends that later visits use. A second test plants flaws to show that Blemishes reports them.
 */
#include "data/records/CityUnlockInfo.h"
#include "data/records/PlayerAchievements.h"
#include "data/records/PlayerLevelInfo.h"
#include "data/tables/DataMgr.h"
#include "data/tables/ItemType.h"
#include "driver/Sight.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Label.h"
#include "framework/scenes/SceneFactory.h"
#include "framework/scenes/SceneManager.h"
#include "framework/text/TextData.h"
#include "framework/ui/Dialogs.h"
#include "level/screens/LevelScene.h"
#include "online/facebook/FacebookManager.h"
#include "support/Blemishes.h"
#include "support/MapJourney.h"
#include "support/MissionSetup.h"

#include <fmt/format.h>

#include <set>

using namespace Vantrel;
using engine::NodeRef;

namespace
{

using Texts = std::vector<std::string>;

// Names separated by single spaces; each piece of the literal but the last ends in one, or two
// names would run together. They must match the class names letter for letter, odd spellings
// included, since the list is compared with SceneFactory, used to look up the tutorial scenes and
// checked against m_seen.
constexpr std::string_view kScreens =
    "MessageBox MessageBoxTwoButton WaitingScreen SplashScene StartScene WatchVideoScene "
    "LevelScene LevelComplete LevelDead LevelFreeShuffle LevelPause LevelPropertyShuffle LevelTimeUp LevelWinScene "
    "LevelLoseScene ChooseLevelScene "
    "MainScene UnlockMoreLevelsScene NewAreaUnlockedScene MiniGameScene MiniGameResult TrophyScene NewTrophyPrompt "
    "SettingScene "
    "MissionScene MissionCompleteScene MissionProgressPromptScene MissionUnlockPromptScene "
    "MissionTutorialClockTileDetailScene MissionTutorialClockTileSelectScene MissionTutorialMagnetTileDetailScene "
    "MissionTutorialMissionCompleteScene MissionTutorialMissionDetailScene MissionTutorialMissionProgressScene "
    "MissionTutorialMissionSkipScene MissionTutorialNewMissionScene MissionTutorialStarTileDetailScene "
    "MissionTutorialStarTileSelectScene MissionTutorialUnockScene "
    "TutorialAutoHintScene TutorialBaseAndScoreScene TutorialFreeTileSideScene TutorialFreeTileTopScene "
    "TutorialHighlightScene TutorialHintScene TutorialReshuffleScene TutrorialShopAndNewTile TutorialStar "
    "TutorialTimeLimit TutorialWelcome "
    "FriendSelectScene AskForLifeFriendScene AskForTicketScene InviteYourFriendsScene SendGiftScene AskForLifeScene "
    "FacebookConnectScene ChallengeReceivedScene FriendBeatenScene FriendBonusScene FriendPassedScene MessageScene "
    "SendSecondsScene ReturnTheFavorScene "
    "InventoryScene InventoryChooseGift ShopScene ShopPreview ShopBuyList CoinStoreScene CoinsNotEnoughBox "
    "RechargeActivityScene";

constexpr int kGuestLevel = 5;
// The last level before a gate.
constexpr int kLevel = 29;
constexpr int kGatedCity = 2;
constexpr int kCities = 9;
// Counts type 0 as well, whose description takes other arguments than those of 1 to 9.
constexpr int kMissionTypes = 10;
constexpr int kTrophyTypes = 8;
constexpr int kFirstTrophy = 40001;
constexpr int kTrophies = 24;

struct Shape
{
    std::string_view name;
    int width;
    int height;
};
// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, so 16:9 would be refused.
constexpr std::array kShapes = {Shape{"4x3", 1024, 768}, Shape{"16x9", 1280, 720}, Shape{"21x9", 1680, 720}};

// The texts of "<prefix><first>" and the keys that follow it.
template <class... Arguments>
Texts Numbered(std::string_view prefix, int first, int count, const Arguments&... arguments)
{
    // The end is exclusive: first 30001 and count 5 give the keys 30001 to 30005.
    Texts texts;
    for (int number = first; number < first + count; ++number)
        texts.push_back(Text(fmt::format("{}{}", prefix, number), arguments...));
    return texts;
}

// The texts of these keys, which are separated by spaces.
template <class... Arguments>
Texts Listed(std::string_view keys, const Arguments&... arguments)
{
    Texts texts;
    for (const std::string& key : engine::Split(keys, ' '))
        texts.push_back(Text(key, arguments...));
    return texts;
}

// Counts upwards from 0 until a key is missing, so added level names are picked up by themselves,
// but a gap in the numbers would hide those after it.
Texts LevelNames()
{
    int count = 0;
    while (TextData::Instance().Has(fmt::format("level_name_{}", count)))
        ++count;
    return Numbered("level_name_", 0, count);
}

Texts CityNames()
{
    return Numbered("city_name_", 0, kCities);
}

// Makes a text of each name.
Texts ForEach(Texts names, const std::function<std::string(const std::string&)>& text)
{
    std::ranges::transform(names, names.begin(), text);
    return names;
}

// Types 1 to 9 take one number. Type 0 names two neighbouring cities, so nine cities give eight
// texts, from cities 0 and 1 to cities 7 and 8: 17 descriptions in all.
Texts MissionDescriptions()
{
    Texts texts = Numbered("mission_desc_", 1, kMissionTypes - 1, 120);
    const Texts cities = CityNames();
    for (std::size_t city = 1; city < cities.size(); ++city)
        texts.push_back(Text("mission_desc_0", 10, cities[city - 1], cities[city]));
    return texts;
}

// Of the tile sets, the backgrounds, the boosters, the gifts and the missions' tiles.
Texts Descriptions()
{
    Texts texts;
    // Each block of ids is followed from its first number until one has no text, so the blocks may
    // differ in length.
    for (const int firstId : {10001, 20001, 30001, 31001, 32001})
        for (int id = firstId; TextData::Instance().Has(fmt::format("desp_{}", id)); ++id)
            texts.push_back(Text(fmt::format("desp_{}", id)));
    return texts;
}

// Walks through every screen, in one language and on one shape of screen.
class Gallery : public MapJourney, public testing::WithParamInterface<std::tuple<std::string_view, Shape>>
{
protected:
    Gallery()
    {
        const auto& [language, shape] = GetParam();
        m_options.language = language;
        m_options.screen.width = shape.width;
        m_options.screen.height = shape.height;
    }

    // Launches twice. The first run is for the splash screen alone and is quit; the second starts
    // at the guest's level with tutorials and daily prompts out of the way, and ends on the map,
    // where VisitAsAGuest begins.
    void VisitTheTitle()
    {
        Launch();
        Look("splash");
        Try("txt_download", Listed("check_resource_update download_progress", 100, 12, 12));
        Quit();
        LaunchAtLevel(kGuestLevel);
        FinishTutorials();
        MarkDailyPromptsSeen();
        Look("title");
        PressPlay();
    }

    void VisitAsAGuest()
    {
        Look("map");
        const NodeRef sign = Scenes().GetTopScene()->InstantiateMould(Seen("btn_store"), "UI/MainScene/coming_soon");
        ExpectFlawless(*sign->Require("str_coming_soon"));
        sign->Destroy();
        Tap("btn_missions_lock");
        Look("missions_locked");
        Try("txt_mission_unlock_tip",
            ForEach(CityNames(), [](auto& city) { return Text("mission_unlock_tip", city); }));
        CloseAll();
        Show("ChooseLevelScene", {{"level", 3}}, "_guest");
        Show("FacebookConnectScene");
        Show("SettingScene");
        Show("WatchVideoScene");
        Show("AskForLifeScene", {{"type", 0}}, "_friends");
        Show("AskForLifeScene", {{"type", 1}}, "_buy");
    }

    // One box stays open for a whole run of Try calls, as each of them only swaps its text. The
    // messages are grouped by the arguments they take, because Listed hands the same ones to every
    // key.
    void VisitTheMessageBoxes()
    {
        Show("MessageBox", {{"content", Text("common_network_error")}});
        Try("txt_content", Listed("app_force_update error_msg_5004 error_msg_5006 facebook_login_cancelled "
                                  "network_not_reachable server_exception_error consume_failed buy_failed buy_success "
                                  "pay_fail_info activity_is_over game_data_error"));
        Try("txt_content", Listed("pay_success_info invite_reward_tip", 1500, 12500));
        Try("txt_content", Listed("level_unavailable facebook_login_failed facebook_login_failed_with_message",
                                  "level120", "the connection timed out"));
        Try("txt_content",
            Listed("help_no_browser", "file:///usr/share/games/tessorin/content/Help/index.html#English"));
        // Two lookups: the reason's own text becomes the second argument of save_failed.
        Try("txt_content", ForEach(Texts{"save_failed_full", "save_failed_locked", "save_failed_not_allowed"},
                                   [](const std::string& reason) {
                                       return Text("save_failed", "/home/player/.local/share/tessorin/prefs",
                                                   Text(reason));
                                   }));
        Show("MessageBoxTwoButton", {{"content", Text("facebook_login_loss_local_profile")}});
        Try("txt_content", Listed("app_get_new_version download_info", 12.5));
        Try("str_confirm", Listed("download"));
        CloseAll();

        Scenes().AddWaitingScene("WaitingScreen");
        Wait(1);
        Look("waiting");
        // Recorded by hand: the waiting scene has its own add and remove calls, and Look notes
        // only the top and the topmost scene.
        m_seen.insert("WaitingScreen");
        Scenes().RemoveWaitingScene();
    }

    // Each page as it is laid out. The tutorials' own journeys follow their steps.
    void VisitTheTutorials()
    {
        for (const std::string& name : engine::Split(kScreens, ' '))
        {
            // The short "Tut" also finds TutrialShopAndNewTile, which the full word would miss.
            if (name.find("Tut") == std::string::npos)
                continue;
            // The scene is fetched but not pushed, so its root is switched on and off by hand here
            // and its name goes into m_seen directly; Look records what the scene manager has on
            // top.
            const NodeRef root = Scenes().GetScene(name)->RootObject();
            std::vector<NodeRef> pages;
            root->Visit(true, [&](engine::Node& node) {
                if (node.Name().starts_with("page"))
                    pages.emplace_back(&node);
            });
            // Without a page the loop below would inspect nothing and the scene would still count
            // as seen.
            EXPECT_FALSE(pages.empty()) << name;
            root->SetActive(true);
            int pageCount = 0;
            for (const NodeRef& shown : pages)
            {
                for (const NodeRef& page : pages)
                    page->SetActive(page == shown);
                Drive().Frame();
                Look(fmt::format("{}_{}", name, ++pageCount));
                // A page with a second bubble is inspected twice, once with each bubble. Both
                // looks draw on one counter: a page with two bubbles and a page with one give _1,
                // _2 and _3.
                if (const NodeRef secondBubble = shown->FindChild("words2"))
                {
                    shown->Require("words1")->SetActive(false);
                    secondBubble->SetActive(true);
                    Look(fmt::format("{}_{}", name, ++pageCount));
                }
            }
            root->SetActive(false);
            m_seen.insert(name);
        }
    }

    void VisitTheMapPopups()
    {
        Show("UnlockMoreLevelsScene", {{"city", kGatedCity}}, "_ready");
        // 2000 minutes, or 33 hours and 20 minutes, from now. With the unlock time ahead, the same
        // screen shows its waiting state, so the ready state has to be looked at first.
        CurrentAccount().mCityUnlockInfo().SetNextCityUnlockTime(engine::Clock::Instance().Now().AddMinutes(2000));
        Show("UnlockMoreLevelsScene", {{"city", kGatedCity}}, "_waiting");
        Try("txt_unlock_info",
            ForEach(CityNames(), [](auto& city) { return Text("ask_more_friend_unlock_tip", city); }));
        Show("NewAreaUnlockedScene", {{"city", 1}});
        Try("txt_city_name", CityNames());

        Show("MiniGameScene");
        Tap("btn_start");
        WaitFor("MiniGameResult");
        Look("MiniGameResult");
        Try("txt_you_won", Listed("mingame_win_time minigame_win_reshuflle", 30));

        const Achievement earned = AchievementData::Instance().GetAchievementByType(AchievementType{}).front();
        CurrentAccount().mPlayerAchievements().SetAchievementCompleteFlag(earned, true);
        Show("TrophyScene");
        Try("txt_name", Numbered("name_", kFirstTrophy, kTrophies));
        Try("txt_desp", Numbered("desp_achievement_type", 0, kTrophyTypes, 100, 150));
        TryTooltips("img_information_icon", Numbered("info_achievement_type", 0, kTrophyTypes, 100, 150));
        CloseAll();

        Scenes().AddTopmostScene("NewTrophyPrompt", {{"achievementId", std::to_string(kFirstTrophy)}});
        Wait(1);
        Look("NewTrophyPrompt");
        Try("txt_trophy_name", Numbered("name_", kFirstTrophy, kTrophies));
        // The toast leaves by itself. Until then Try would search it instead of the next screen,
        // since a topmost scene comes first there.
        WaitUntil("the toast to go", [] { return !Scenes().HasTopmostScene(); });
    }

    // Relies on the slots that ComeBackConnected filled: slot 1 is cooling down and slot 2 is
    // done, which is the one handed to MissionCompleteScene.
    void VisitTheMissions()
    {
        Show("MissionScene");
        Try("str_mission_used_power_up", Numbered("mission_used_power_up", 0, 3));
        Try("txt_reward_name", Numbered("mission_tile_name_", 0, 3));
        Try("txt_mission_desc", MissionDescriptions());
        Tap("btn_mission_add");
        Tap("btn_cooldown_detail");
        Look("mission_details");
        Show("MissionCompleteScene", {{"missionInfo", engine::Handle<MissionInfo>(&MissionSlot(2))}});
        Try("txt_reward_name", Numbered("mission_tile_name_", 0, 3));
        DismissPopups();
        Show("ChooseLevelScene", {{"level", kLevel - 1}});
        Try("txt_goal_information", Listed("goal_information_1 goal_information_2", 60, 10, 30));
        Try("txt_reward_name", Numbered("mission_tile_name_", 0, 3));
        Try("txt_level_name", LevelNames());
        const engine::NodeRef cell = Seen("btn_play");
        // Open and not Show: the prompt is handed btn_play of ChooseLevelScene, and Show would
        // close that scene first.
        Open("MissionProgressPromptScene", {{"transform", cell}, {"index", 0}});
        Look("MissionProgressPromptScene");
        Try("txt_mission_desc", MissionDescriptions());
    }

    void VisitTheStore()
    {
        CloseAll();
        Tap("btn_store");
        for (const std::string_view tab : {"btn_tiles", "btn_bg", "btn_lives_boosters"})
        {
            Tap(tab);
            Look(fmt::format("shop_{}", tab));
        }
        TryTooltips("btn_infor", Descriptions());
        Show("ShopPreview", {{"tileset", "10004"}, {"background", "20005"}});
        Show("CoinsNotEnoughBox");
        Show("CoinStoreScene");
        Tap("coin_store_cell/btn_buy");
        Seen("btn_confirm_purchase");
        Look("stand_in_store");
        Tap("btn_confirm_purchase");
        WaitFor("MessageBox");
        Show("RechargeActivityScene");
        Show("InventoryScene");
        Try("txt_name", Numbered("name_", 30001, 5));
        Try("txt_name", Numbered("name_", 31001, 4));
        // Drags from 90% to 10% of the view's width, right to left, to bring in the second page;
        // the second of waiting lets the scrolling come to rest.
        Drive().Drag(Sight::WindowRectOf(*Seen("scroll_view")).At({0.9f, 0.3f}),
                     Sight::WindowRectOf(*Seen("scroll_view")).At({0.1f, 0.3f}));
        Wait(1);
        Look("inventory_page_2");
        Try("txt_award_tile", Listed("get_more_award_tile unlock_award_tile"));
        Show("InventoryChooseGift");
    }

    void VisitTheFriends()
    {
        const FacebookFriendList friends = FacebookManager::Instance().GetAllFriendList();
        // An empty list makes at() throw, so the login in ComeBackConnected has to come first.
        const FacebookFriendPtr someone = friends.at(0);
        const auto onEachLevel = [&](std::string_view key) {
            return ForEach(LevelNames(), [&](auto& level) { return Text(key, "Alexandra M.", 120, level); });
        };

        Show("FriendSelectScene");
        Show("AskForLifeFriendScene");
        Show("AskForTicketScene", {{"city", kGatedCity}});
        Show("InviteYourFriendsScene");
        for (const std::string_view gift :
             {ItemType::MagicWand, ItemType::Surprise, ItemType::Add20Seconds, ItemType::UndoRemove})
            Show("SendGiftScene", {{"type", gift}}, gift);
        Show("SendSecondsScene");
        Show("ReturnTheFavorScene", {{"facebookFriendDataList", FacebookFriendList(3, someone)}});
        Show("FriendBonusScene", {{"facebookFriendData", someone}});
        Show("FriendPassedScene", {{"facebookFriendData", someone}, {"facebookFriendLevel", kLevel}});
        Show("ChallengeReceivedScene", {{"level", kLevel}, {"firstName", someone->FirstName}});
        Try("txt_challenge_back", onEachLevel("challenge_back"));
        Show("FriendBeatenScene", {{"level", kLevel},
                                   {"list", FacebookFriendList{someone}},
                                   {"selfRank", 1},
                                   {"selfScore", 11250},
                                   {"playerScore", 9800}});
        Try("txt_beaten_high_score", onEachLevel("beaten_high_score"));
    }

    void VisitTheResults()
    {
        Show("LevelLoseScene", {{"level", kLevel - 1}});
        Try("txt_mission_desc", MissionDescriptions());
        Try("txt_level_name", LevelNames());
        CloseAll();
        // Open is used because Show would inspect at once; the eight seconds give the screen time
        // to finish before the look. Level 28 is the last of those won in ComeBackConnected, and
        // its pairs are those for three stars.
        Open("LevelWinScene", {{"level", kLevel - 1},
                               {"score", 8400},
                               {"scoreSpeed", 1200},
                               {"pairs", DataMgr::Instance().PairsForStars(kLevel - 1, 3)},
                               {"remainTime", 42},
                               {"oldScore", 100}});
        Wait(8);
        Look("LevelWinScene");
        Try("txt_level_name", LevelNames());
        Tap("btn_score_detail");
        Look("score_detail");
    }

    void VisitALevel()
    {
        CloseAll();
        EnterLevel(kLevel - 1);
        MatchPairs(3);
        Wait(1);
        Look("level");
        // Puts a float text on show so that the screen has a txt_float for Try to fill; without
        // one, Try reports a failure.
        LevelScene::ShowFloatText(Text("bonus_time_add", 5), Seen("btn_pause"));
        Try("txt_float", Listed("bonus_time_add hightlight_n_seconds", 60));
        Tap("btn_show_block");
        WaitFor("ShopBuyList");
        Look("ShopBuyList");
        Try("txt_name", Numbered("name_", 30001, 5));
        Try("txt_desp", Numbered("desp_", 30001, 5));
        Tap("btn_close");
        Tap("btn_pause");
        Look("LevelPause");
        Try("txt_mission_desc", MissionDescriptions());
        // From here the popups are pushed straight over the level, which need not be played into
        // each of these states. Each Show clears the one before.
        Show("LevelTimeUp");
        Try("txt_redeem_buy", Listed("buy_time redeem"));
        Show("LevelPropertyShuffle");
        Show("LevelFreeShuffle");
        Show("LevelDead");
        Show("LevelComplete");
    }

    // The player of VisitTheTitle has won up to the gate, and has a mission in each state and friends.
    void ComeBackConnected()
    {
        using enum MissionInfo::MissionState;
        Restart();
        WaitFor("StartScene");
        // Wins levels 0 to 28 with the pairs for one star, which makes kLevel the next one to
        // play.
        for (int won = 0; won < kLevel; ++won)
            CurrentAccount().mPlayerLevelInfo().UpdateLevel(won, 1, DataMgr::Instance().PairsForStars(won, 1));
        CurrentAccount().mCityUnlockInfo().SetCityUnlocked(kGatedCity - 1);
        CurrentAccount().mPlayerMissionInfo().CheckAndUnlockMission();
        Tap("btn_facebook");
        Look("stand_in_login");
        LogInToFriendsAs("Alexandra");
        Look("title_connected");
        AssignMission(0, MissionInfo::MissionType::TypePlayMinutes, 600, 130);
        MissionSlot(1).ChangeState(Cooldown);
        MissionSlot(2).ChangeState(Done);
        MarkDailyPromptsSeen();
        PressPlay();
        WaitFor("MessageScene");
        Look("MessageScene");
        Try("txt_message_title", Listed("message_title_beaten message_title_gift message_title_ticket "
                                        "message_title_ticket_sent message_title_unknown",
                                        "Alexandra M.", Text("name_31001")));
        DismissPopups();
        Look("map_connected");
    }

    // Repeats and names outside kScreens do no harm, as the test only asks whether each listed
    // screen is in it.
    std::set<std::string> m_seen;

private:
    static SceneManager& Scenes() { return SceneManager::Instance(); }

    // Returns at once when nothing is open, which saves the wait; otherwise a quarter of a second
    // passes before the caller goes on.
    void CloseAll()
    {
        if (Popups().empty())
            return;
        Scenes().ClearAllPushedScenes();
        Wait(0.25f);
    }

    // Adds the screen on top of what is open already. Returns only when the screen has come up and
    // WaitForReplies is done, so that a look does not catch it half filled.
    void Open(std::string_view screen, const SceneData& data)
    {
        Scenes().PushScene(screen, data);
        WaitFor(screen);
        WaitForReplies();
    }

    // That popup alone.
    void Show(std::string_view screen, const SceneData& data = {}, std::string_view variant = "")
    {
        CloseAll();
        Open(screen, data);
        Look(fmt::format("{}{}", screen, variant));
    }

    // Notes the screens in m_seen, then inspects under a name made of the language, the shape and
    // the given word. Hidden labels called str_ get checked as well; those called txt_ are left to
    // Try, which is handed the texts they may carry.
    void Look(std::string_view name)
    {
        m_seen.insert({TopScene(), Scenes().TopmostSceneName()});
        Inspect(fmt::format("{}-{}-{}", m_options.language, std::get<Shape>(GetParam()).name, name));

        // The fixed texts of the states that are not on show.
        if (const SceneRef scene = Scenes().GetTopScene())
            scene->RootObject()->Visit(true, [&](engine::Node& node) {
                if (node.Name().starts_with("str_") && !node.IsActiveInHierarchy())
                    ExpectFlawless(node);
            });
    }

    void ExpectFlawless(engine::Node& label) const
    {
        // ADD_FAILURE does not stop the test, so the walk goes on and one run can report many
        // blemishes.
        for (const std::string& blemish : Blemishes::OfLabel(label))
            ADD_FAILURE() << m_options.language << ": " << blemish;
    }

    // A tooltip grows with its text, so each text gets its own.
    void TryTooltips(std::string_view anchor, const Texts& texts)
    {
        // The tooltips are up together when the single look is taken. They hang on the last
        // visible anchor, so at least one has to be visible.
        for (const std::string& text : texts)
            UIUtils::ShowTooltips(Scenes().GetTopScene(), Sight::VisibleNodes(anchor).back(), text);
        Wait(0.4f);
        Look(TopScene() + "_tooltips");
    }

    // Puts each of the texts in that label of the foremost screen, whether the label shows just now or not.
    void Try(std::string_view labelName, const Texts& texts)
    {
        const std::string screen = Scenes().HasTopmostScene() ? Scenes().TopmostSceneName() : TopScene();
        int labels = 0;
        Scenes().GetScene(screen)->RootObject()->Visit(true, [&](engine::Node& node) {
            if (node.Name() != labelName)
                return;
            // Counted so that a renamed label fails below instead of passing with nothing checked.
            // If several nodes carry the name, each gets every text: three labels and ten texts
            // make 30 checks.
            ++labels;
            const auto label = node.GetComponent<engine::Label>();
            const std::string shown = label->Text();
            for (const std::string& text : texts)
            {
                label->SetText(text);
                ExpectFlawless(node);
            }
            // Puts back the text found at the start, so later looks see the label as it was.
            label->SetText(shown);
        });
        EXPECT_GT(labels, 0) << screen << " has no " << labelName;
    }
};

TEST_P(Gallery, EveryScreenIsFreeOfBlemishes)
{
    VisitTheTitle();
    VisitAsAGuest();
    VisitTheMessageBoxes();
    VisitTheTutorials();
    ComeBackConnected();
    VisitTheMapPopups();
    VisitTheMissions();
    VisitTheStore();
    VisitTheFriends();
    VisitTheResults();
    VisitALevel();

    const Texts screens = engine::Split(kScreens, ' ');
    EXPECT_EQ(screens.size(), 72);
    // Fails for a class that is not in kScreens as well as for a name without a class, so a new
    // screen has to be listed there and then also visited.
    EXPECT_THAT(SceneFactory::Instance().ClassNames(), testing::UnorderedElementsAreArray(screens));
    for (const std::string& screen : screens)
        EXPECT_TRUE(m_seen.contains(screen)) << screen << " was not on show";
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Gallery,
                         testing::Combine(testing::ValuesIn(TextData::SupportedLanguages), testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param).name);
                         });

using BlemishCheck = Journey;

TEST_F(BlemishCheck, FindsWhatItLooksFor)
{
    Launch();
    WaitFor("StartScene");
    UIUtils::ShowMessageBox("Is all well? Yes.");
    WaitFor("MessageBox");
    // The box has to be free of blemishes to start with, since the cases below expect exactly one.
    EXPECT_THAT(Blemishes::OnScreen(), testing::IsEmpty());

    const std::pair<std::string, std::string> cases[] = {{std::string(900, 'W'), "overflows"},
                                                         {"\U0001F989", "lacks a glyph"},
                                                         {"Welcome to ?city_name_9", "missing key"},
                                                         {"OK@", "missing key"},
                                                         {"{0} coins", "placeholder"}};
    for (const auto& [text, blemish] : cases)
    {
        Seen("txt_content")->GetComponent<engine::Label>()->SetText(text);
        // ElementsAre with one matcher demands exactly one blemish: a flaw reported twice, or a
        // second kind set off by the same text, fails. Each round replaces the text of the last.
        EXPECT_THAT(Blemishes::OnScreen(), testing::ElementsAre(testing::HasSubstr(blemish)));
    }

    const NodeRef button = Seen("btn_confirm");
    button->SetSizeDelta({320, 80});
    // Contains and no longer ElementsAre: the box still holds "{0} coins", and the button keeps
    // its small size when it is moved next, so several blemishes are present together.
    EXPECT_THAT(Blemishes::OnScreen(), testing::Contains(testing::HasSubstr("only 320 x 80")));
    button->SetAnchoredPosition({0, -400});
    EXPECT_THAT(Blemishes::OnScreen(), testing::Contains(testing::HasSubstr("off the screen")));
}

} // namespace
