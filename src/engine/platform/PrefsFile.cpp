/*
 * Keeps preferences as rows of one SQLite table, over a connection that opens on first use and
 * then stays open. Reading checks the whole file before it takes the rows, and writing goes
 * through InTransaction. Statuses from opening, preparing, binding and stepping go to Check, which
 * throws on failure: Damaged makes Read move the file aside, while other refusals travel on to the
 * caller.
 */
#include "engine/platform/PrefsFile.h"

#include "engine/core/Log.h"
#include "engine/platform/SmallDiskVfs.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// The file's content is at fault, not the disk.
struct Damaged : PrefsFile::Refusal
{
    Damaged(const std::string& message, const char* reason) : Refusal(message, SaveFailure::Cause::Other, reason) {}
};

// Expects a primary result code, without the extended bits.
SaveFailure::Cause CauseOf(int status)
{
    switch (status)
    {
    case SQLITE_FULL:
        return SaveFailure::Cause::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SaveFailure::Cause::Locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return SaveFailure::Cause::NotAllowed;
    default:
        return SaveFailure::Cause::Other;
    }
}

std::string TextAt(sqlite3_stmt* row, int column)
{
    // The length comes from SQLite and not from a terminator, so a text with zero bytes inside
    // comes back whole. NULL becomes an empty text.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

Prefs::Value ValueAt(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column))
    {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row, column));
    default:
        return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int parameter, const std::string& text)
{
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the text must stay
    // unchanged until the statement has run.
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int parameter, int number)
{
    return sqlite3_bind_int(statement, parameter, number);
}

int Bind(sqlite3_stmt* statement, int parameter, float number)
{
    return sqlite3_bind_double(statement, parameter, number);
}
} // namespace

void PrefsFile::Close::operator()(sqlite3* database) const
{
    // SQLite declines to close a connection that still has unfinalized statements, so no Statement
    // may outlive m_database.
    sqlite3_close(database);
}

void PrefsFile::Close::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

std::optional<Prefs::Values> PrefsFile::Read()
{
    // Open would create a missing file, so this test has to come first.
    if (std::error_code ignored; !fs::exists(m_path, ignored))
        return std::nullopt;
    try
    {
        Open();
        CheckIntegrity();
        return ReadRows();
    }
    catch (const Damaged&)
    {
        // The statements of the failed read were finalized as the exception left their scopes, so
        // the connection can close.
        SetAside();
        return std::nullopt;
    }
}

// The table must exist already, from an earlier WriteAll or in a file that Read accepted.
void PrefsFile::Write(const Prefs::Values& values, const Prefs::Keys& keys)
{
    InTransaction([&] {
        for (const std::string& key : keys)
        {
            const auto entry = values.find(key);
            WriteRow(key, entry != values.end() ? &entry->second : nullptr);
        }
    });
}

// The table appears together with its rows, so a file that was cut off while being made is not taken for an empty
// store.
void PrefsFile::WriteAll(const Prefs::Values& values)
{
    InTransaction([&] {
        // The value column has no declared type, so SQLite stores each value as it was bound, and
        // ValueAt can tell 3 from 3.0.
        Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)");
        Execute("DELETE FROM prefs");
        for (const auto& [key, value] : values)
            WriteRow(key, &value);
    });
}

void PrefsFile::SetLockWait(int milliseconds)
{
    m_lockWaitMilliseconds = milliseconds;
    if (m_database)
        sqlite3_busy_timeout(m_database.get(), milliseconds);
}

void PrefsFile::Open()
{
    if (m_database)
        return;
    std::error_code ignored; // opening the file reports it
    fs::create_directories(m_path.parent_path(), ignored);

    sqlite3* database = nullptr;
    const int status =
        sqlite3_open_v2(m_path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, SmallDiskVfs());
    // SQLite usually hands out a handle even when opening fails, so it gets its owner before Check
    // can throw.
    m_database.reset(database);
    Check(status);
    // SQLite may open a write-protected file for reading only and still report success; this turns
    // that into a refusal at once.
    if (sqlite3_db_readonly(database, "main"))
        Check(SQLITE_READONLY);
    sqlite3_busy_timeout(database, m_lockWaitMilliseconds);
    // The setting belongs to the connection and not to the file, so it is made at each opening.
    Execute(m_sync == Sync::EveryWrite ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
}

void PrefsFile::CheckIntegrity()
{
    // A sound file gives a single row, "ok"; otherwise the rows describe the faults.
    const Statement check = Prepare("PRAGMA integrity_check");
    if (!NextRow(check) || TextAt(check.get(), 0) != "ok")
        Check(SQLITE_CORRUPT);
}

Prefs::Values PrefsFile::ReadRows()
{
    Prefs::Values values;
    // A zero-byte file passes the integrity check as an empty database, but has no prefs table.
    // Prepare then fails with SQLITE_ERROR, and the file counts as damaged.
    for (const Statement rows = Prepare("SELECT key, value FROM prefs"); NextRow(rows);)
        values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return values;
}

void PrefsFile::WriteRow(const std::string& key, const Prefs::Value* value)
{
    const Statement statement =
        Prepare(value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
    Check(Bind(statement.get(), 1, key));
    if (value)
        Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
    NextRow(statement);
}

void PrefsFile::SetAside()
{
    // Otherwise closing could copy the write-ahead log into the damaged file and change what is
    // set aside.
    if (m_database)
        sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_database.reset();

    const std::string path = m_path.string();
    std::string aside;
    // Takes the first free number: with ".damaged-1" present, the file becomes ".damaged-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    // A log or journal left behind could be applied to the next file of this name. The main file
    // goes last, so if a rename fails before it, the next Read still finds the damage.
    for (const char* companion : {"-wal", "-shm", "-journal", ""})
        if (fs::exists(path + companion))
            fs::rename(path + companion, aside + companion);
    Log::Error(fmt::format("{} is damaged and was set aside as {}", path, aside));
}

template <class Work>
void PrefsFile::InTransaction(Work work)
{
    Open();
    // With a write-ahead log a save waits for the disk once instead of three times.
    Execute("PRAGMA journal_mode = WAL");
    // Takes the write lock at the start, so a file held by another program is refused before any
    // row is written.
    Execute("BEGIN IMMEDIATE");
    try
    {
        work();
        Execute("COMMIT");
    }
    catch (...)
    {
        // Calls SQLite directly because Execute could throw and hide the first error. It also ends
        // a transaction whose COMMIT failed, which would otherwise make the next BEGIN fail.
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

PrefsFile::Statement PrefsFile::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool PrefsFile::NextRow(const Statement& statement)
{
    const int status = sqlite3_step(statement.get());
    Check(status);
    return status == SQLITE_ROW;
}

// Damaged is a Refusal too, so during a write it reaches the caller as cause Other and the file
// stays in place.
void PrefsFile::Check(int status) const
{
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
        return;
    const char* reason = sqlite3_errstr(status);
    const std::string message = fmt::format("cannot use {}: {}", m_path.string(), reason);
    // A plain error from these fixed statements means that the table is gone.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR)
        throw Damaged(message, reason);
    // The low byte of an extended code is its primary code: 517, SQLITE_BUSY_SNAPSHOT, gives 5,
    // SQLITE_BUSY, and so Locked.
    throw Refusal(message, CauseOf(status & 0xff), reason);
}

} // namespace engine
