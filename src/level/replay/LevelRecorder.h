#pragma once

#include "engine/core/Services.h"
#include "level/TileType.h"
#include "level/replay/LevelCommand.h"

#include <memory>
#include <string>
#include <vector>

// Keeps the commands of the level being played and, when it ends, uploads them if the game server wants that level.
class LevelRecorder : public engine::Service<LevelRecorder>
{
public:
    bool IsEnabled() const { return m_isEnabled; }
    void SetIsEnabled(bool isEnabled) { m_isEnabled = isEnabled; }
    std::int64_t RandomSeed() const { return m_randomSeed; }
    void SetRandomSeed(std::int64_t seed) { m_randomSeed = seed; }

    void StartRecord(std::int64_t randomSeed, TileType awardTileType);
    // The level then ends without an upload.
    void CancelRecord();
    void EndRecord(int levelIndex);

    void RecordTouch(float x, float y);
    void RecordMouseDrag(float x, float y);
    void RecordMouseZoom(float zoom);
    void RecordReshuffle();
    void RecordHint();
    void RecordShowBlocked();
    void RecordMagicWand();
    void RecordUndo();
    void RecordAddTime(std::int64_t timeMs);
    void RecordZoomButton();
    void RecordMakeFriendTile(const std::string& friendIconURL);
    void AddCommand(std::unique_ptr<LevelCommand> command);

    // The replay text; adds its touches to `playClicks`. Without commands it is empty, and both counts stay.
    std::string Serialize(int& playClicks, int& playTimeSecs) const;

    // Nothing is retried: a failure is only logged.
    static void UploadRelpay(int levelId, int playClicks, int playTime, const std::string& replayData);

private:
    template <class Command, class... Parameters>
    void Record(const Parameters&... parameters);

    bool m_isEnabled = false;
    std::int64_t m_randomSeed = 0;
    std::vector<std::unique_ptr<LevelCommand>> m_commandList; // empty unless a recording was started
};
