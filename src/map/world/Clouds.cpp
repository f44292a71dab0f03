/*
 * Shows how near a shut city is by switching between three cloud layers, and runs the parting
 * clouds as an exchange of events. RefreshData asks for the cover and starts the clip. The end of
 * the clip reaches CloudAnimationEnd as a message, which lifts the cover and triggers PostEnter,
 * and that event marks the pan as finished.
 */
#include "map/world/Clouds.h"

#include "data/records/CityUnlockInfo.h"
#include "data/save/PrefStoreManager.h"
#include "data/tables/DataMgr.h"
#include "engine/animation/Animator.h"
#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"

using namespace Vantrel;

engine::NodeRef CloudPan::Create(Scene& scene, const engine::NodeRef& parent, int city)
{
    Instantiate(scene, parent, "UI/MainScene/cloud_shield_" + std::to_string(city));
    m_panLevels = {Require("pan_level_1"), Require("pan_level_2"), Require("pan_level_3")};
    return ObjectInstance();
}

void CloudPan::RefreshData(int city)
{
    // With city 3 unlocked, city 4 gets the thin layer, city 5 the medium one and city 6 the thick
    // one. A city beyond maxUnlockCity stays thick at any distance.
    const bool canOpen = city <= DataMgr::Instance().GameConfig().maxUnlockCity;
    const int distance = city - CurrentAccount().mCityUnlockInfo().CityUnlocked();
    const bool isNext = canOpen && distance == 1;
    const bool isNextButOne = canOpen && distance == 2;

    const auto& [thick, medium, thin] = m_panLevels;
    thick->SetActive(!isNext && !isNextButOne);
    medium->SetActive(isNextButOne);
    thin->SetActive(isNext);
}

engine::NodeRef CloudAnimationPan::Create(Scene& scene, const engine::NodeRef& parent)
{
    m_isFinish = false;
    return Instantiate(scene, parent, "UI/MainScene/cloud_open_animation");
}

void CloudAnimationPan::RefreshData()
{
    EventSystem& events = EventSystem::Instance();
    events.AddEventListener(Events::PostEnter, this, &CloudAnimationPan::OnPostEnter);
    events.TriggerEvent(Events::ShowImgCover, true);
    ObjectInstance()->GetComponent<engine::Animator>()->Play("cloud_open");
}

void CloudAnimationPan::OnPostEnter()
{
    // The first PostEnter settles it, so the pan stops listening.
    EventSystem::Instance().RemoveEventListener(Events::PostEnter, this, &CloudAnimationPan::OnPostEnter);
    m_isFinish = true;
}

void CloudAnimationEnd::OnAnimationEnd()
{
    EventSystem::Instance().TriggerEvent(Events::ShowImgCover, false);
    EventSystem::Instance().TriggerEvent(Events::PostEnter);
    GetNode().Destroy();
}

bool CloudAnimationEnd::OnMessage(std::string_view name, std::string_view)
{
    if (name != "OnAnimationEnd")
        return false;

    OnAnimationEnd();
    return true;
}
