/*
 * Builds a large card per mission slot when the popup is created, shows them on each entry and
 * drops them on destruction. Once the popup is in, it announces the frames of its parts through an
 * event.
 */
#include "missions/screens/MissionScene.h"

#include "framework/events/EventSystem.h"
#include "framework/events/Events.h"

using namespace Vantrel;

void MissionScene::Create()
{
    Popup::Create();
    m_missionCellLargePanList = CreateMissionCells<MissionCellLargePan>(*this, Require("holder_mission"));
    AddButtonAction("btn_close", CloseIfOpen());
}

void MissionScene::Enter(const SceneData& data)
{
    Popup::Enter(data);
    for (const auto& cell : m_missionCellLargePanList)
        cell->Show(true);
}

void MissionScene::DidIn()
{
    // Passed in a fixed order: mission info, gift, plus button, buy button. Listeners get a plain
    // array, so position alone tells the frames apart.
    const std::array frames = {Require("border_mission_info"), Require("border_mission_gift"),
                               Require("border_plus_button"), Require("border_buy_button")};
    EventSystem::Instance().TriggerEvent(Events::MissionSceneIn, frames);
}

void MissionScene::Destroy()
{
    // Dropping the cards makes them stop following their slots before the popup itself is torn
    // down.
    m_missionCellLargePanList = {};
    Popup::Destroy();
}
