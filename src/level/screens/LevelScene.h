#pragma once

#include "data/tables/StarThresholds.h"
#include "engine/Forward.h"
#include "framework/scenes/Scene.h"
#include "level/TileType.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The screen on which a level is played: time, score, stars and the selected tile at the left, hint and items at the
// right. It knows no rule: its buttons go to LevelManager, which calls back with what to show.
//
// Data: "level" (int), "AwardTileType" (TileType), "debug" (bool), "record" (bool), "replay" (text); all optional.
class LevelScene final : public Vantrel::Scene
{
public:
    static constexpr std::string_view kCacheGroup = "level";

    // Empty while there is no in-level screen.
    static engine::Handle<LevelScene> Instance();

    LevelScene();

    void Create() override;
    void Enter(const Vantrel::SceneData& data) override;
    void Exit() override;

    // Spends a life and loads the level, also over one that has ended. A level whose layout is invalid costs nothing:
    // a message names it, and leads back to the map.
    void StartLevel(int level, TileType awardTileType);

    // A debug level records nothing.
    bool IsDebug() const { return m_isDebug; }

    // --- Time, score, stars and the selected tile

    void SetTimer(std::string_view text);
    void HideTime(bool hide);
    void PlayAddTimeEffect(int seconds);
    void SetScore(std::int64_t score);
    void ShowAddScoreSpeed(std::int64_t bonus);
    // `percent` is a fraction of the way from the star before; the star is earned when no point is left.
    void OnUpdateStarPoint1(float percent, int leftPoint) { ShowStarProgress(0, percent, leftPoint); }
    void OnUpdateStarPoint2(float percent, int leftPoint) { ShowStarProgress(1, percent, leftPoint); }
    void OnUpdateStarPoint3(float percent, int leftPoint) { ShowStarProgress(2, percent, leftPoint); }
    void SetCurrentTileSprite(const engine::SpritePtr& face, const engine::SpritePtr& addOn = nullptr);
    void UpdateCurrentTileset(const engine::SpritePtr& face);
    static void ShowFloatText(std::string_view content, const engine::NodeRef& parent);

    // Flies the wheel's prize to the clock or to the reshuffle button.
    void ShowMiniGamePrize(int type, int amount, engine::Action endCallback);

    // --- Hint and items (LevelSceneItems.cpp). Ids that have no button are ignored.

    void EnableHintButton(bool isEnabled);
    void SwitchItemIcons(std::string_view itemId, bool show);
    void UpdateItemCount(std::string_view itemId);
    void RefreshItemCount();
    engine::NodeRef GetGiftItemButtonTransform(std::string_view itemId) const;

    // --- What tutorials point at

    engine::NodeRef GameArea() const;
    engine::NodeRef GetPanScore() const;
    engine::NodeRef GetPanTimeLeft() const;
    engine::NodeRef GetPanStarSlider() const;
    engine::NodeRef GetBtnPrompt() const;
    engine::NodeRef GetBtnAutoHint() const;
    engine::NodeRef GetBtnHighlight() const;
    engine::NodeRef GetBtnReshuffle() const;

private:
    static constexpr int kGiftSlotCount = 4;

    struct ItemControl
    {
        engine::ButtonRef m_btnItem;
        engine::LabelRef m_txtItemCount;
        engine::ImageRef m_imgPlus; // shown when none is owned; gifts cannot be bought, and have none
    };
    using ItemControls = std::map<std::string_view, ItemControl>;

    struct StarBar
    {
        engine::SliderRef slider;
        engine::ImageRef star;
        engine::LabelRef amount;
    };

    struct Gift;

    void ReadEntryData(const Vantrel::SceneData& data);
    void ShowUnlockedFeatures();
    void OnLevelPlayBegin();
    void OnFocusLost();
    void OnFocusGained();
    void RefuseLevel(int level, std::string_view reason);
    void ResetDisplay();
    void ShowStarProgress(std::size_t star, float percent, int leftPoint);
    void FreeDynamicSceneNodes();

    void CreateItemButtons();
    void InitItemButtons();
    void PlaceGift(const Gift& gift);
    void OnUseGift(const Gift& gift);
    void SwitchItems();
    void ShowItemPanel(bool isSelfItems, std::string_view showClip, std::string_view hideClip);
    static void SetButtonPicture(const engine::ButtonRef& button, const engine::SpritePtr& picture);

    bool m_isDebug = false;
    int m_entryLevel = 0;
    TileType m_entryAwardTileType = TileType::Normal;

    engine::LabelRef m_txtTime;
    engine::LabelRef m_txtScore;
    std::array<StarBar, StarThresholds::kStarCount> m_starBars;
    engine::ImageRef m_imgCurrentTile;
    engine::ImageRef m_imgCurrentTileAdd;

    engine::ButtonRef m_btnPrompt;
    engine::ButtonRef m_btnSwitch;
    engine::AnimatorRef m_selfItemsAnimator;
    engine::AnimatorRef m_giftItemsAnimator;
    ItemControls m_selfItemControls;
    ItemControls m_giftItemControls; // the gifts that this level start has put on slots
    std::array<ItemControl, kGiftSlotCount> m_giftItemControlList;
    bool m_isShowSelfItems = true;

    std::vector<engine::NodeRef> m_toBeFreedSceneNodes; // effects that last until the next level start
};
