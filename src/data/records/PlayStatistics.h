#pragma once

#include "data/records/PlayActions.h"
#include "data/records/UploadMarks.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The content of the play statistics record, and its saved form. Progress is the percentage of a level's pairs removed.
struct PlayStatistics
{
    using Mark = UploadMarks::Mark;

    static constexpr int kLevelNotSet = 9999;

    struct Failures
    {
        int count = 0;
        int progressSum = 0;

        auto operator<=>(const Failures&) const = default;
        engine::Json ToJson() const;
    };
    using FailuresByLevel = std::map<int, Failures>;

    struct Attempt
    {
        int level = 0;
        int levelCount = 0;
        ExitType exitType = ExitType::Win;
        int reshuffleTimes = 0;
        int timeUptimes = 0;
        int progress = 0;
        std::int64_t timestamp = 0; // local time, in thousands of ticks

        engine::Json ToJson() const;
    };

    struct Action
    {
        KeyAction type = KeyAction::LevelStart;
        int level = 0;
        std::string param;

        engine::Json ToJson() const;
    };

    template <class Data>
    struct Flagged
    {
        Data data{};
        Mark flag = Mark::Changed;
    };

    engine::Json ToJson() const;
    static PlayStatistics FromJson(const engine::Json& json);

    // A non-paying player's failures at the frontier, by cause.
    FailuresByLevel ReshuffleFailedMap;
    FailuresByLevel TimeUpFailedMap;
    FailuresByLevel ManualExitFailedMap;
    FailuresByLevel NoMoreMoveFailedMap;
    UploadMarks UpdateIndexMap;

    std::vector<int> PaidStateSnap;
    int PaidStateSnapCount = 0;

    // A paying player's attempts at the frontier.
    std::vector<Flagged<Attempt>> PaidUserLevelFaiedList;

    // A ring, and the position that is written next.
    std::vector<Flagged<Action>> PaidUserActionList;
    int PaidUserActionListIndex = 0;

    std::map<int, Flagged<int>> LevelSuccessTimesMap;
    int LevelCompleteMinLevel = kLevelNotSet;
};
