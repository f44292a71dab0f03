/*
 * Converts the statistics to JSON and back through two mirrored families of overloads, Write and
 * Read, which work down from maps and lists through flagged entries to numbers and small structs.
 * FromJson fills a new object and then checks the action log's index and the snapshot's size, so
 * its caller gets either a whole value or an exception. The key texts and the numbers of the
 * enumerators form the saved format, so changing one affects the saves that exist.
 */
#include "data/records/PlayStatistics.h"

#include "data/JsonReaders.h"

using engine::Json;

namespace
{

using Action = PlayStatistics::Action;
using Attempt = PlayStatistics::Attempt;
using Failures = PlayStatistics::Failures;
template <class Data>
using Flagged = PlayStatistics::Flagged<Data>;

// The saved form of each kind of value, and its way back.

Json Write(int value)
{
    return value;
}

// Serves each type that has its own ToJson, such as Failures or UploadMarks. The overloads below
// for flagged entries, lists and maps are more specialized and win over this one.
template <class Value>
Json Write(const Value& value)
{
    return value.ToJson();
}

// The mark is saved beside the data, so an entry that was changed or sent but not acknowledged is
// still pending after a restart.
template <class Data>
Json Write(const Flagged<Data>& entry)
{
    return Json::Object({{"data", Write(entry.data)}, {"flag", static_cast<int>(entry.flag)}});
}

// Calls Write for the elements, whose overloads must be declared above: a call inside a template
// does not find an overload for int or a flagged entry that follows later in this unnamed
// namespace.
template <class Value>
Json Write(const std::vector<Value>& list)
{
    Json array = Json::Array();
    for (const Value& value : list)
        array.Add(Write(value));
    return array;
}

template <class Value>
Json Write(const std::map<int, Value>& byLevel)
{
    Json object = Json::Object();
    for (const auto& [level, value] : byLevel)
        object.Set(std::to_string(level), Write(value));
    return object;
}

void Read(const Json& json, int& value)
{
    value = json.AsInt();
}

// Reads by position the pair that Failures::ToJson writes: [3, 150] stands for three failures
// whose progress adds up to 150.
void Read(const Json& json, Failures& failures)
{
    failures = {.count = json[0].AsInt(), .progressSum = json[1].AsInt()};
}

void Read(const Json& json, Attempt& attempt)
{
    attempt = {.level = json["level"].AsInt(),
               .levelCount = json["levelCount"].AsInt(),
               .exitType = static_cast<ExitType>(json["exitType"].AsInt()),
               .reshuffleTimes = json["reshuffleTimes"].AsInt(),
               .timeUptimes = json["timeUptimes"].AsInt(),
               .progress = json["progress"].AsInt(),
               .timestamp = json["timestamp"].AsLong()};
}

void Read(const Json& json, Action& action)
{
    action = {.type = static_cast<KeyAction>(json["type"].AsInt()),
              .level = json["level"].AsInt(),
              .param = json["param"].AsString()};
}

template <class Data>
void Read(const Json& json, Flagged<Data>& entry)
{
    Read(json["data"], entry.data);
    entry.flag = static_cast<PlayStatistics::Mark>(json["flag"].AsInt());
}

// Appends to what the list holds, so it has to be empty at the start, as it is in FromJson. Each
// new element is created first and then filled in place.
template <class Value>
void Read(const Json& json, std::vector<Value>& list)
{
    for (const Json& item : json.Items())
        Read(item, list.emplace_back());
}

// Keys become level numbers again. Should two of them give the same number, the later value
// overwrites the earlier one.
template <class Value>
void Read(const Json& json, std::map<int, Value>& byLevel)
{
    for (const auto& [level, value] : json.Members())
        Read(value, byLevel[JsonReaders::NumberOfKey(level)]);
}

} // namespace

Json PlayStatistics::Failures::ToJson() const
{
    // The order is part of the saved format and of the upload: count first, then the sum.
    return Json::Array({count, progressSum});
}

Json PlayStatistics::Attempt::ToJson() const
{
    return Json::Object({{"level", level},
                         {"levelCount", levelCount},
                         {"exitType", static_cast<int>(exitType)},
                         {"reshuffleTimes", reshuffleTimes},
                         {"timeUptimes", timeUptimes},
                         {"progress", progress},
                         {"timestamp", timestamp}});
}

Json PlayStatistics::Action::ToJson() const
{
    return Json::Object({{"type", static_cast<int>(type)}, {"level", level}, {"param", param}});
}

Json PlayStatistics::ToJson() const
{
    return Json::Object({{"ReshuffleFailedMap", Write(ReshuffleFailedMap)},
                         {"TimeUpFailedMap", Write(TimeUpFailedMap)},
                         {"ManualExitFailedMap", Write(ManualExitFailedMap)},
                         {"NoMoreMoveFailedMap", Write(NoMoreMoveFailedMap)},
                         {"UpdateIndexMap", Write(UpdateIndexMap)},
                         {"PaidStateSnap", Write(PaidStateSnap)},
                         {"PaidStateSnapCount", Write(PaidStateSnapCount)},
                         {"PaidUserLevelFaiedList", Write(PaidUserLevelFaiedList)},
                         {"PaidUserActionList", Write(PaidUserActionList)},
                         {"PaidUserActionListIndex", Write(PaidUserActionListIndex)},
                         {"LevelSuccessTimesMap", Write(LevelSuccessTimesMap)},
                         {"LevelCompleteMinLevel", Write(LevelCompleteMinLevel)}});
}

PlayStatistics PlayStatistics::FromJson(const Json& json)
{
    PlayStatistics read;
    Read(json["ReshuffleFailedMap"], read.ReshuffleFailedMap);
    Read(json["TimeUpFailedMap"], read.TimeUpFailedMap);
    Read(json["ManualExitFailedMap"], read.ManualExitFailedMap);
    Read(json["NoMoreMoveFailedMap"], read.NoMoreMoveFailedMap);
    Read(json["PaidStateSnap"], read.PaidStateSnap);
    Read(json["PaidStateSnapCount"], read.PaidStateSnapCount);
    Read(json["PaidUserLevelFaiedList"], read.PaidUserLevelFaiedList);
    Read(json["PaidUserActionList"], read.PaidUserActionList);
    Read(json["PaidUserActionListIndex"], read.PaidUserActionListIndex);
    Read(json["LevelSuccessTimesMap"], read.LevelSuccessTimesMap);
    read.UpdateIndexMap = UploadMarks::FromJson(json["UpdateIndexMap"]);
    // A save without this key is treated as one in which no minimum level was ever set.
    read.LevelCompleteMinLevel = JsonReaders::OptionalInt(json, "LevelCompleteMinLevel").value_or(kLevelNotSet);

    // Both are used to index.
    constexpr std::size_t kSnapshotSize = 6;
    // The index may equal the size, because a log that is not yet full grows at its end: with
    // three actions, index 3 appends the fourth. Index 4 would leave a gap and is refused.
    if (read.PaidUserActionListIndex < 0 || read.PaidUserActionListIndex > std::ssize(read.PaidUserActionList))
        throw engine::JsonError("the next action's place is outside the log");
    // The snapshot is either empty or has all six values that SnapPaidState writes: the level, the
    // pay type, then count and progress sum for reshuffles and for time-ups.
    if (!read.PaidStateSnap.empty() && read.PaidStateSnap.size() != kSnapshotSize)
        throw engine::JsonError("the offer's snapshot is incomplete");
    return read;
}
