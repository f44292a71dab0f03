/*
 * Shows the player and the friend who beat them, with a button that leads to the level in
 * question. Enter takes everything about the challenge from the scene data, which the inbox passes
 * on from Acceptances::TakeGoneChallenge. The player's own name comes from the current account.
 */
#include "social/inbox/ChallengeReceivedScene.h"

#include "data/records/AccountBaseInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/PlaceNames.h"
#include "engine/ui/Widgets.h"
#include "framework/text/TextData.h"
#include "level/LevelNavigation.h"
#include "social/Friends.h"

using namespace Vantrel;
using engine::Image;
using engine::Label;

ChallengeReceivedScene::ChallengeReceivedScene()
    : Popup("challenge_received", "UI/ChallengeSendAndReceivedMenu/challenge_received")
{}

void ChallengeReceivedScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    // Levels count from zero and only the text adds one: 11 is shown as 12, while the place name
    // and the level chooser take 11 itself.
    const int level = data.Get<int>("level");
    const std::string& firstName = data.Get<std::string>("firstName");

    AddButtonAction("btn_close", CloseIfOpen());
    AddButtonAction("btn_play_level", [this, level] {
        Close(false);
        UIUtils::PushChooseLevelScene(level);
    });

    Friends::ShowOwnPicture(Require<Image>("img_head_self"));
    // Unlike the level and the first name, the picture's address may be left out of the data.
    Friends::ShowPicture(Require<Image>("img_head_player"), data.GetOr<std::string>("url"));
    Require<Label>("txt_name_self")->SetText(CurrentAccount().mAccountBaseInfo().FirstName());
    Require<Label>("txt_name")->SetText(firstName);
    Require<Label>("txt_challenge_back")
        ->SetText(Text("challenge_back", Friends::ShortName(firstName), level + 1, PlaceNames::OfLevel(level)));
}
