/*
 * Records what the player does in a level and sends it to the server at the end. StartRecord opens
 * the list with the Init command, the Record methods add to it with the play timer's tick, and
 * EndRecord turns it into text and uploads that. An empty list means that no recording is running,
 * so the Record methods then do nothing. The upload goes through login, a fresh replay
 * configuration and then the sending, each step started by the answer to the one before.
 */
#include "level/replay/LevelRecorder.h"

#include "data/records/PlayerBaseInfo.h"
#include "data/save/LocalAccount.h"
#include "data/save/PrefStoreManager.h"
#include "engine/formats/Strings.h"
#include "framework/Log.h"
#include "framework/time/CountDownTimer.h"
#include "level/LevelManager.h"
#include "level/replay/Commands.h"
#include "online/login/StartAndLoginManager.h"
#include "online/server/HttpClient.h"

#include <fmt/format.h>

#include <utility>

using engine::Json;

namespace
{

HttpClient::FailHandler LogCodeAfter(std::string_view line)
{
    // Keeps a view, not a copy, so the text must outlive the request. The string literals passed
    // in this file do.
    return [line](int code) { GameUtils::Log(fmt::format("{}{}", line, code)); };
}

void OnUploaded(const Json& data)
{
    GameUtils::Log("Upload replay data success");
    CurrentAccount().mPlayerBaseInfo().FromJson(data);
}

} // namespace

void LevelRecorder::StartRecord(std::int64_t randomSeed, TileType awardTileType)
{
    if (!m_isEnabled)
        return;
    GameUtils::Log(fmt::format("Start record, seed={};award type={}", randomSeed, NameOf(awardTileType)));
    m_randomSeed = randomSeed;
    // Drops what an unfinished recording left, so that Init is the first command.
    m_commandList.clear();
    AddCommand(std::make_unique<CommandInit>(0, randomSeed, awardTileType));
}

void LevelRecorder::CancelRecord()
{
    // Recording stays enabled, but with Init gone nothing is added until the next StartRecord.
    if (m_isEnabled)
        m_commandList.clear();
}

void LevelRecorder::EndRecord(int levelIndex)
{
    // Switches recording off even when there is nothing to send, so a second call returns here and
    // no replay is uploaded twice.
    if (!std::exchange(m_isEnabled, false) || m_commandList.empty())
        return;
    // Must start at 0, as Serialize adds to it.
    int playClicks = 0;
    int playTimeSecs = 0;
    const std::string text = Serialize(playClicks, playTimeSecs);
    UploadRelpay(levelIndex, playClicks, playTimeSecs, text);
}

// The command type is named by the caller, and the parameters follow the time stamp into its
// constructor: RecordTouch(1.5, -2) at tick 300 makes CommandTouch(300, 1.5, -2). Without a play
// timer there is no time stamp, and so no command.
template <class Command, class... Parameters>
void LevelRecorder::Record(const Parameters&... parameters)
{
    const auto playTimer = LevelManager::Instance().PlayTimer();
    if (m_isEnabled && !m_commandList.empty() && playTimer)
        AddCommand(std::make_unique<Command>(playTimer->GetTick(), parameters...));
}

void LevelRecorder::RecordTouch(float x, float y)
{
    Record<CommandTouch>(x, y);
}

void LevelRecorder::RecordMouseDrag(float x, float y)
{
    Record<CommandMouseDrag>(x, y);
}

void LevelRecorder::RecordMouseZoom(float zoom)
{
    Record<CommandMouseZoom>(zoom);
}

void LevelRecorder::RecordReshuffle()
{
    Record<CommandReshuffle>();
}

void LevelRecorder::RecordHint()
{
    Record<CommandHint>();
}

void LevelRecorder::RecordShowBlocked()
{
    Record<CommandShowBlocked>();
}

void LevelRecorder::RecordMagicWand()
{
    Record<CommandMagicWand>();
}

void LevelRecorder::RecordUndo()
{
    Record<CommandUndo>();
}

void LevelRecorder::RecordAddTime(std::int64_t timeMs)
{
    Record<CommandAddTime>(timeMs);
}

void LevelRecorder::RecordZoomButton()
{
    Record<CommandZoomButton>();
}

void LevelRecorder::RecordMakeFriendTile(const std::string& friendIconURL)
{
    // The address is stored as it is and becomes Base64 when the command is written.
    Record<CommandMakeFriendTile>(friendIconURL);
}

void LevelRecorder::AddCommand(std::unique_ptr<LevelCommand> command)
{
    if (m_isEnabled)
        m_commandList.push_back(std::move(command));
}

std::string LevelRecorder::Serialize(int& playClicks, int& playTimeSecs) const
{
    // Leaves both counts untouched.
    if (m_commandList.empty())
        return {};

    GameUtils::Log(fmt::format("record command count={}", m_commandList.size()));
    std::vector<std::string> elements;
    for (const auto& command : m_commandList)
    {
        // Presses alone count as clicks, not drags or zooms, and a press counts whether or not it
        // hit a tile.
        if (command->Type() == LevelCommandType::Touch)
            ++playClicks;
        elements.push_back(command->SerializeCommand());
    }
    // The time of the last command, not of the level's end, in whole seconds rounded down: 61,999
    // ms gives 61.
    playTimeSecs = static_cast<int>(m_commandList.back()->Timestamp() / 1000);

    // Gives a text like "0:0,77,1;1:300,150,-200".
    std::string text = engine::Join(elements, ";");
    GameUtils::Log(text);
    return text;
}

void LevelRecorder::UploadRelpay(int levelId, int playClicks, int playTime, const std::string& replayData)
{
    // Without a connection the replay is not sent, and nothing here tries again later.
    if (!HttpClient::IsReachable())
        return;
    GameUtils::Log(
        fmt::format("Upload Replay data. levelId={} playClicks={} playTime={}", levelId, playClicks, playTime));

    // The server may have had enough replays of this level since the player started it.
    const auto onConfig = [=](const Json& data) {
        GameUtils::Log("GetCurrReplayConfig success");
        PlayerBaseInfo& player = CurrentAccount().mPlayerBaseInfo();
        // The fresh configuration must be in the player's data before IsInReplayConfig is asked.
        // The handler holds its own copy of the replay text, because EndRecord's has gone by the
        // time a late answer comes.
        player.FromJson(data);
        if (player.IsInReplayConfig(levelId))
            HttpClient::UploadReplay(levelId, playClicks, playTime, replayData, OnUploaded,
                                     LogCodeAfter("Upload Replay data failed. code="), false);
    };
    // A failure at any step is logged and ends the chain.
    StartAndLoginManager::Instance().CheckStartAndLogin(
        [onConfig] { HttpClient::GetCurrReplayConfig(onConfig, LogCodeAfter("GetCurrReplayConfig. code="), false); },
        [](const std::string&) { GameUtils::Log("CheckStartAndLogin failed."); }, true);
}
