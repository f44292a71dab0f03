#pragma once

#include <string_view>

// The names of all events, each with the type of its argument when it has one.
namespace Events
{

// Application
inline constexpr std::string_view UpdateCountdown = "EventUpdateCountdown"; // every frame
inline constexpr std::string_view FocusLost = "EventFocusLost";             // the player has turned to another program
inline constexpr std::string_view FocusGained = "EventFocusGained";         // and back
inline constexpr std::string_view DynamicScrollCellActive =
    "DynamicScrollCellActive"; // engine::Handle<engine::Node>: the cell's view

// Records
inline constexpr std::string_view RefreshCoins = "EventRefreshCoins";
inline constexpr std::string_view NewLevelUnlock = "EventNewLevelUnlock";
inline constexpr std::string_view RefreshCityUnlockFriend = "EventRefreshCityUnlockFriend";

// Main screen
inline constexpr std::string_view PostEnter = "EventPostEnter";
inline constexpr std::string_view ShowImgCover = "EventShowImgCover"; // bool: true covers the screen against input
inline constexpr std::string_view ResetCamera = "EventResetCamera";   // int: level index
inline constexpr std::string_view UpdateMessageIcon = "EventUpdateMessageIcon"; // int: pending requests
inline constexpr std::string_view UpdateFriendIcon = "EventUpdateFriendIcon";

// In a level
inline constexpr std::string_view LevelPlayBegin = "EventLevelPlayBegin";
inline constexpr std::string_view RefreshItemsInLevel = "EventRefreshItemsInLevel";
inline constexpr std::string_view ClickOnTile = "EventClickOnTile"; // int: board index
inline constexpr std::string_view RemoveOnePair = "EventRemoveOnePair";
inline constexpr std::string_view TriggerHint = "EventTriggerHint"; // std::array<int, 2>: board indices
inline constexpr std::string_view TriggerAutoHint = "EventTriggerAutoHint";
inline constexpr std::string_view TriggerHighlight = "EventTriggerHighlight";
inline constexpr std::string_view ChangeTilesetInLevel = "eventsChangeTilesetInLevel";
inline constexpr std::string_view ChangeBgInLevel = "eventsChangeBgInLevel";

// After a level
inline constexpr std::string_view UpdateRankingCellData = "EventUpdateRankingCellData"; // float: the shown score
inline constexpr std::string_view UpdateSelfScore = "EventUpdateSelfScore";             // float: the shown score
inline constexpr std::string_view DoRankingChangeAnimation = "EventDoRankingChangeAnimation";
inline constexpr std::string_view OnWinUpEnd = "EventOnWinUpEnd";

// Mission progress
inline constexpr std::string_view MissionUseShuffle = "EventMissionUseShuffle";
inline constexpr std::string_view MissionUseMagicWand = "EventMissionUseMagicWand";
inline constexpr std::string_view MissionUseUndo = "EventMissionUseUndo";
inline constexpr std::string_view MissionUseSurprise = "EventMissionUseSurprise";
inline constexpr std::string_view MissionUseAdd20Seconds = "EventMissionUseAdd20Seconds";
inline constexpr std::string_view MissionLevelFinish = "EventMissionLevelFinish"; // int: level index
inline constexpr std::string_view MissionPlayMinutes = "EventMissionPlayMinutes"; // int: seconds played
inline constexpr std::string_view MissionMatchTiles = "EventMissionMatchTiles";   // int: pairs
inline constexpr std::string_view MissionMatchFriendTiles =
    "EventMissionMatchFriendTiles"; // int: 1 with a friend, else 0
inline constexpr std::string_view MissionPlayMinigame = "EventMissionPlayMinigame";

// Missions
inline constexpr std::string_view MissionStateChange = "EventMissionStateChange"; // the slot that changed
inline constexpr std::string_view ChooseMission = "EventChooseMission";           // int: mission slot, or -1
inline constexpr std::string_view DisableBtnMissionIcon = "EventDisableBtnMissionIcon";
// std::array<engine::NodeRef, 4>: the frames of a mission, its reward, its plus button and its buy buttons
inline constexpr std::string_view MissionSceneIn = "EventMissionSceneIn";
inline constexpr std::string_view OnMissionDetail = "EventOnMissionDetail";

} // namespace Events
