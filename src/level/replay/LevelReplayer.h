#pragma once

#include "engine/core/Services.h"
#include "level/replay/LevelCommand.h"

#include <memory>
#include <string_view>
#include <vector>

// Plays a replay text back: its first command seeds the level, and the others follow, one a frame at most, with the
// gaps they were recorded with on the replay clock. When they run out, the level is the player's.
class LevelReplayer : public engine::Service<LevelReplayer>
{
public:
    static bool IsReplayOn() { return Instance().m_isReplayOn; }
    static void SetIsReplayOn(bool isOn) { Instance().m_isReplayOn = isOn; }

    std::int64_t RandomSeed() const { return m_randomSeed; }
    void SetRandomSeed(std::int64_t seed) { m_randomSeed = seed; }

    // An empty text turns replay off, and so does a malformed one, which is logged.
    void LoadRelayerData(std::string_view replayData);

    void StartReplay();
    void StopReplay() { m_isRunning = false; }
    bool IsRunning() const { return m_isRunning; }

    // Every frame of the level: runs the next command when its time has come.
    void Update();

private:
    void RunCommand();
    static bool MustWaitForBoard(const LevelCommand& command);

    bool m_isReplayOn = false;
    bool m_isRunning = false;
    std::int64_t m_randomSeed = 0;
    std::vector<std::unique_ptr<LevelCommand>> m_commandList; // null for a command of an unknown type
    std::size_t m_currentCommandIndex = 0;
    std::int64_t m_dueTick = 0;
};
