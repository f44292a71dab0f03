/*
 * Offers a single way on: the button and the tutorial both end in OnReshuffle, which leaves the
 * popup and then lets LevelManager shuffle and continue.
 */
#include "level/screens/LevelFreeShuffle.h"

#include "data/records/TutorialInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "level/LevelManager.h"
#include "tutorials/TutorialManager.h"

LevelFreeShuffle::LevelFreeShuffle() : LevelPopup("UI/GameScene/free_reshuffle") {}

void LevelFreeShuffle::Create()
{
    LevelPopup::Create();
    // Kept because Enter shows or hides it: he appears here once the reshuffle tutorial is
    // finished.
    m_pelmuk = InstantiateMould(Require("pelmuk_puzzled_holder"), "UI/PelmukAnimation/pelmuk_puzzled");
    AddButtonAction("btn_reshuffle", [this] { OnReshuffle(); });
}

void LevelFreeShuffle::Enter(const Vantrel::SceneData& data)
{
    LevelPopup::Enter(data);
    TutorialManager::Instance().TriggerReshuffleTutorial(this);
    // While he teaches the step, Pelmuk is on the tutorial's overlay.
    m_pelmuk->SetActive(CurrentAccount().mTutorialInfo().IsFinish(TutorialInfo::TutorialStep::Reshuffle));
}

void LevelFreeShuffle::OnReshuffle()
{
    LeaveThen([] { LevelManager::Instance().UseFreeShuffleAndContinue(); });
}
