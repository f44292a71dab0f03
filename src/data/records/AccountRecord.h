#pragma once

#include "engine/formats/Json.h"

#include <functional>
#include <string>
#include <string_view>

// One separately saved part of an account. Whatever it reads, from the save or from the server, it takes whole or not
// at all.
class AccountRecord
{
public:
    AccountRecord() = default;
    virtual ~AccountRecord() = default;
    AccountRecord(const AccountRecord&) = delete;
    AccountRecord& operator=(const AccountRecord&) = delete;

    virtual void Save(const std::string& uidString) const = 0;
    virtual void Load(const std::string& uidString) = 0;

    // Merges the members that it knows of the server's player object. False, with nothing changed, when one of them
    // is malformed.
    bool FromJson(const engine::Json& json);

protected:
    // Reads all that it needs, throwing at anything malformed, before it changes the record.
    virtual void Merge(const engine::Json&) {}

    static void SaveJson(const std::string& uidString, std::string_view entry, const engine::Json& json);
    // The reader works like Merge. It is not called for an entry that is missing or cannot be parsed.
    static void LoadJson(const std::string& uidString, std::string_view entry,
                         const std::function<void(const engine::Json&)>& read);
};
