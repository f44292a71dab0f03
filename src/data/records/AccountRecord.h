#pragma once

#include "data/JsonReaders.h"
#include "engine/formats/Json.h"

#include <string>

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
    bool FromJson(const engine::Json& json)
    {
        return JsonReaders::TryRead([&] { Merge(json); });
    }

protected:
    // Reads all that it needs, throwing at anything malformed, before it changes the record.
    virtual void Merge(const engine::Json&) {}
};
