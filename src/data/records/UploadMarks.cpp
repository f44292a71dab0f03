/*
 * Keeps an ordered list of keys, each with its upload state. MarkAllSent hands out the keys as an
 * upload starts, and RemoveSent drops them once it is acknowledged. A key changed in between is
 * back at Changed, so RemoveSent passes over it and the next upload carries it.
 */
#include "data/records/UploadMarks.h"

#include "data/JsonReaders.h"

#include <algorithm>

using engine::Json;

std::optional<UploadMarks::Mark> UploadMarks::Find(const std::string& key) const
{
    const auto entry = std::ranges::find(m_marks, key, &Entry::first);
    return entry == m_marks.end() ? std::nullopt : std::optional(entry->second);
}

void UploadMarks::MarkChanged(const std::string& key)
{
    // A known key keeps its place and is not listed twice; a new one joins at the end.
    if (const auto entry = std::ranges::find(m_marks, key, &Entry::first); entry != m_marks.end())
        entry->second = Mark::Changed;
    else
        m_marks.emplace_back(key, Mark::Changed);
}

std::vector<std::string> UploadMarks::MarkAllSent()
{
    std::vector<std::string> keys;
    for (auto& [key, mark] : m_marks)
    {
        // Keys still marked Sent from an upload that was never acknowledged go out again.
        keys.push_back(key);
        mark = Mark::Sent;
    }
    return keys;
}

void UploadMarks::RemoveSent()
{
    std::erase_if(m_marks, [](const Entry& entry) { return entry.second == Mark::Sent; });
}

Json UploadMarks::ToJson() const
{
    Json json = Json::Object();
    for (const auto& [key, mark] : m_marks)
        json.Set(key, static_cast<int>(mark));
    return json;
}

UploadMarks UploadMarks::FromJson(const Json& json)
{
    UploadMarks marks;
    for (const auto& [key, mark] : json.Members())
    {
        NumberOf(key); // refuses a key that could never be uploaded
        marks.m_marks.emplace_back(key, static_cast<Mark>(mark.AsInt()));
    }
    return marks;
}

int UploadMarks::NumberOf(const std::string& key)
{
    // "40005_progress" is cut at the underscore to "40005"; without one, find gives npos and the
    // whole key is used.
    return JsonReaders::NumberOfKey(key.substr(0, key.find('_')));
}
