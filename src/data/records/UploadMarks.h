#pragma once

#include "engine/formats/Json.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a record still owes the game server, oldest first. A change stays on the list until an upload that carried it
// is acknowledged, so a failed upload loses nothing, and neither does a change made while an upload is under way.
class UploadMarks
{
public:
    enum class Mark
    {
        Acknowledged = -1,
        Changed = 0,
        Sent = 1
    };

    // Every key starts with a number: "12" for a level, "40005_progress" for an achievement.
    static int NumberOf(const std::string& key);

    bool IsEmpty() const { return m_marks.empty(); }
    std::optional<Mark> Find(const std::string& key) const;

    void MarkChanged(const std::string& key);
    // Every key on the list, for an upload that is about to go out.
    std::vector<std::string> MarkAllSent();
    void RemoveSent();

    engine::Json ToJson() const;
    static UploadMarks FromJson(const engine::Json& json);

private:
    using Entry = std::pair<std::string, Mark>;

    std::vector<Entry> m_marks;
};
