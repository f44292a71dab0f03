/*
 * Fills two registries with classes and their names, so that code and moulds can ask for them by a
 * string. Screens go to the scene factory through SCREEN, scripts to the engine through SCRIPT,
 * and both macros turn the class name itself into the key. CreateStartObjects calls this before it
 * creates any node, so the names are in place when the first screen is wanted. A new screen needs
 * its header among the includes and a line in the function; the compiler cannot notice that the
 * line is absent, since names are looked up at run time.
 */
#include "shell/Screens.h"

#include "engine/mould/Mould.h"
#include "framework/scenes/SceneFactory.h"

#include "framework/ui/FPSDisplay.h"
#include "framework/ui/Prompt.h"
#include "framework/ui/ScrollViewUpdate.h"
#include "framework/ui/SliderUpdate.h"
#include "online/ads/WatchVideoScene.h"
#include "shell/popups/MessageBox.h"
#include "shell/popups/WaitingScreen.h"

// Start
#include "online/screens/SplashScene.h"
#include "online/screens/StartScene.h"

// In a level
#include "level/screens/LevelScene.h"

// Around a level
#include "level/screens/ChooseLevelScene.h"
#include "level/screens/LevelComplete.h"
#include "level/screens/LevelDead.h"
#include "level/screens/LevelFreeShuffle.h"
#include "level/screens/LevelLoseScene.h"
#include "level/screens/LevelOffers.h"
#include "level/screens/LevelPause.h"
#include "level/screens/LevelWinScene.h"
#include "level/screens/LevelWinUpdate.h"

// Map
#include "map/MainScene.h"
#include "map/MainSceneUpdate.h"
#include "map/world/Clouds.h"

// Map popups
#include "map/SettingScene.h"
#include "map/cities/NewAreaUnlockedScene.h"
#include "map/cities/UnlockMoreLevelsScene.h"
#include "map/trophies/NewTrophyPrompt.h"
#include "map/trophies/TrophyScene.h"
#include "map/wheel/MiniGameResult.h"
#include "map/wheel/MiniGameScene.h"

// Missions
#include "missions/screens/MissionCompleteScene.h"
#include "missions/screens/MissionPrompts.h"
#include "missions/screens/MissionScene.h"

// Tutorials
#include "tutorials/BaseSteps.h"
#include "tutorials/MissionSteps.h"
#include "tutorials/TileEffectTrigger.h"

// Social
#include "social/connect/FacebookConnectScene.h"
#include "social/gifts/ReturnTheFavorScene.h"
#include "social/gifts/SendSecondsScene.h"
#include "social/inbox/ChallengeReceivedScene.h"
#include "social/inbox/MessageScene.h"
#include "social/lives/AskForLifeScene.h"
#include "social/picker/AskForTicketScene.h"
#include "social/picker/GiftPickers.h"
#include "social/picker/InviteYourFriendsScene.h"
#include "social/ranking/RankingCellUpdate.h"
#include "social/results/FriendBeatenScene.h"
#include "social/results/FriendBonusScene.h"
#include "social/results/FriendPassedScene.h"

// Store
#include "store/coins/CoinStoreScene.h"
#include "store/coins/CoinsNotEnoughBox.h"
#include "store/coins/RechargeActivityScene.h"
#include "store/inventory/InventoryChooseGift.h"
#include "store/inventory/InventoryScene.h"
#include "store/shop/ShopBuyList.h"
#include "store/shop/ShopPreview.h"
#include "store/shop/ShopScene.h"

using namespace Vantrel;

// A class is known by its own name.
#define SCREEN(Class) SceneFactory::Instance().Register<Class>(#Class)
// In both macros the # makes a string of the argument as it is written: SCREEN(MessageBox)
// registers the key "MessageBox". Renaming a class therefore renames its key, and strings that
// name it, in code or in a mould, have to change with it. The spelling counts letter for letter:
// TutrorialShopAndNewTile is known by exactly that name.
#define SCRIPT(Class) engine::Scripts::Instance().Register<Class>(#Class)

void RegisterScreens()
{
    SCREEN(MessageBox);
    SCREEN(MessageBoxTwoButton);
    // SCREEN takes plain scenes as well as popups: this class derives straight from Scene, the two
    // message boxes above from Popup.
    SCREEN(WaitingScreen);
    SCREEN(WatchVideoScene);
    // Scripts live in a different registry, so using the wrong macro would leave the name unknown
    // to the side that looks for it.
    SCRIPT(FPSDisplay);
    SCRIPT(Prompt);
    SCRIPT(ScrollViewUpdate);
    SCRIPT(SliderUpdate);

    // Start
    SCREEN(SplashScene);
    SCREEN(StartScene);

    // In a level
    SCREEN(LevelScene);

    // Around a level
    SCREEN(ChooseLevelScene);
    SCREEN(LevelComplete);
    SCREEN(LevelDead);
    SCREEN(LevelFreeShuffle);
    SCREEN(LevelLoseScene);
    SCREEN(LevelPause);
    // This class and LevelTimeUp have no header of their own name among the includes; one of the
    // other level headers brings them in.
    SCREEN(LevelPropertyShuffle);
    SCREEN(LevelTimeUp);
    SCREEN(LevelWinScene);
    SCRIPT(LevelWinUpdate);

    // Map
    SCREEN(MainScene);
    SCRIPT(MainSceneUpdate);
    SCRIPT(CloudAnimationEnd);

    // Map popups
    SCREEN(SettingScene);
    SCREEN(NewAreaUnlockedScene);
    SCREEN(UnlockMoreLevelsScene);
    SCREEN(NewTrophyPrompt);
    SCREEN(TrophyScene);
    SCREEN(MiniGameResult);
    SCREEN(MiniGameScene);

    // Missions
    SCREEN(MissionScene);
    SCREEN(MissionProgressPromptScene);
    SCREEN(MissionUnlockPromptScene);
    SCREEN(MissionCompleteScene);

    // Tutorials
    SCREEN(TutorialBaseAndScoreScene);
    SCREEN(TutorialWelcome);
    SCREEN(TutorialTimeLimit);
    SCREEN(TutorialStar);
    SCREEN(TutorialFreeTileSideScene);
    SCREEN(TutorialFreeTileTopScene);
    SCREEN(TutorialHintScene);
    SCREEN(TutrorialShopAndNewTile);
    SCREEN(TutorialAutoHintScene);
    SCREEN(TutorialHighlightScene);
    SCREEN(TutorialReshuffleScene);
    SCREEN(MissionTutorialUnockScene);
    SCREEN(MissionTutorialClockTileSelectScene);
    SCREEN(MissionTutorialStarTileSelectScene);
    SCREEN(MissionTutorialClockTileDetailScene);
    SCREEN(MissionTutorialStarTileDetailScene);
    SCREEN(MissionTutorialMagnetTileDetailScene);
    SCREEN(MissionTutorialNewMissionScene);
    SCREEN(MissionTutorialMissionProgressScene);
    SCREEN(MissionTutorialMissionCompleteScene);
    SCREEN(MissionTutorialMissionDetailScene);
    SCREEN(MissionTutorialMissionSkipScene);
    SCRIPT(TileEffectTrigger);

    // Social
    SCREEN(AskForLifeFriendScene);
    SCREEN(AskForLifeScene);
    SCREEN(AskForTicketScene);
    SCREEN(ChallengeReceivedScene);
    // PushFacebookConnectScene pushes this key as a string literal, as OpenInvitePicker does with
    // InviteYourFriendsScene below; both calls would still compile after a renaming, but would ask
    // for the old name.
    SCREEN(FacebookConnectScene);
    SCREEN(FriendBeatenScene);
    SCREEN(FriendBonusScene);
    SCREEN(FriendPassedScene);
    SCREEN(FriendSelectScene);
    SCREEN(InviteYourFriendsScene);
    SCREEN(MessageScene);
    SCREEN(ReturnTheFavorScene);
    SCREEN(SendGiftScene);
    SCREEN(SendSecondsScene);
    SCRIPT(RankingCellUpdate);

    // Store
    SCREEN(CoinStoreScene);
    SCREEN(CoinsNotEnoughBox);
    SCREEN(RechargeActivityScene);
    SCREEN(InventoryChooseGift);
    SCREEN(InventoryScene);
    SCREEN(ShopBuyList);
    SCREEN(ShopPreview);
    SCREEN(ShopScene);
}
