#pragma once

#include "data/JsonReaders.h"
#include "engine/formats/Json.h"
#include "engine/platform/DateTime.h"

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

    // The times are the device's local ones at the offset from UTC that the account keeps beside them. When the offset
    // in force changes, with summer time or a flight, this moves each by the change, so that it names the same moment
    // as before; true when there was one to move.
    virtual bool MoveTimesBy(engine::TimeSpan /*change*/) { return false; }

    // A clock set back leaves the times further ahead than the record's own rules can put them from now, and each such
    // wait would last as much longer. This brings them back to that limit; true when one has moved.
    virtual bool LimitTimesTo(engine::DateTime /*now*/) { return false; }

protected:
    // Reads all that it needs, throwing at anything malformed, before it changes the record.
    virtual void Merge(const engine::Json&) {}
};
