#include "level/replay/LevelReplayer.h"

#include "engine/formats/Strings.h"
#include "framework/Log.h"
#include "framework/time/CountDownTimer.h"
#include "level/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace
{

constexpr std::int64_t kLongestGapMs = 10000;

// Buttons are worked before the clock advances, so their commands bear the tick of the frame before. For those that set
// the board moving, that frame decides where a touch soon after lands.
bool IsRefitByButton(const LevelCommand& command)
{
    return command.Type() == LevelCommandType::ZoomButton || command.Type() == LevelCommandType::Undo;
}

} // namespace

void LevelReplayer::LoadRelayerData(std::string_view replayData)
{
    StopReplay();
    m_isReplayOn = false;
    if (replayData.empty())
        return;

    try
    {
        std::vector<std::unique_ptr<LevelCommand>> commands;
        for (const std::string& element : engine::Split(replayData, ';'))
            commands.push_back(LevelCommand::DeserializeCommand(element));
        if (!commands.front() || commands.front()->Type() != LevelCommandType::Init)
            throw MalformedReplay("it does not begin with a seed");
        m_commandList = std::move(commands);
        m_isReplayOn = true;
    }
    catch (const MalformedReplay& error)
    {
        GameUtils::LogError(fmt::format("replay refused: {}", error.what()));
    }
}

void LevelReplayer::StartReplay()
{
    GameUtils::Log(fmt::format("Start replay, command count={}", m_commandList.size()));
    m_currentCommandIndex = 0;
    m_dueTick = 0;
    m_isRunning = !m_commandList.empty();
    if (m_isRunning)
        RunCommand();
}

void LevelReplayer::Update()
{
    if (!m_isRunning)
        return;

    const std::int64_t tick = LevelManager::Instance().PlayTimer()->GetTick();
    const LevelCommand& command = *m_commandList[m_currentCommandIndex];
    if (tick < m_dueTick || (tick == m_dueTick && IsRefitByButton(command)))
        return;
    if (MustWaitForBoard(command))
        m_dueTick = tick;
    else
        RunCommand();
}

// The replay clock drops a fraction of every frame, so at another frame rate a shuffle takes more of its ticks than it
// took in the recording, and long gaps are cut. What the player did after an animation must still come after it.
bool LevelReplayer::MustWaitForBoard(const LevelCommand& command)
{
    using enum LevelManager::LevelState;
    const LevelManager::LevelState state = LevelManager::Instance().CurrentLevelState();
    switch (command.Type())
    {
    case LevelCommandType::Touch:
    case LevelCommandType::MouseDrag:
    case LevelCommandType::MouseZoom:
        return state == Level_ShowMiniGamePrize || state == Level_Shuffle || state == Level_MakeAwardTiles;
    case LevelCommandType::Reshuffle:
        return state == Level_ShowMiniGamePrize || state == Level_Shuffle;
    default:
        return state == Level_ShowMiniGamePrize;
    }
}

void LevelReplayer::RunCommand()
{
    const LevelCommand& command = *m_commandList[m_currentCommandIndex];
    GameUtils::Log(
        fmt::format("Run Command {} Type={} Time={}", m_currentCommandIndex, command.Type(), command.Timestamp()));
    command.Run();

    if (++m_currentCommandIndex == m_commandList.size())
        StopReplay();
    else if (const auto& next = m_commandList[m_currentCommandIndex])
        m_dueTick += std::clamp<std::int64_t>(next->Timestamp() - command.Timestamp(), 0, kLongestGapMs);
    else
    {
        GameUtils::LogError(fmt::format("wrong command:{}", m_currentCommandIndex));
        StopReplay();
    }
}
