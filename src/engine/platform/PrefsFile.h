#pragma once

#include "engine/platform/Prefs.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{

// One SQLite file of the preference store. Each write is one transaction. Trouble with the disk is thrown as a
// Refusal.
class PrefsFile
{
public:
    // Either way a write survives the death of the process; a lazy one may be lost in a power cut.
    enum class Sync
    {
        EveryWrite,
        Lazily
    };

    // What the disk or the file had against a read or a write.
    struct Refusal : std::runtime_error
    {
        Refusal(const std::string& message, SaveFailure::Cause cause, std::string reason)
            : std::runtime_error(message), cause(cause), reason(std::move(reason))
        {}

        SaveFailure::Cause cause;
        std::string reason;
    };

    PrefsFile(std::filesystem::path path, Sync sync) : m_path(std::move(path)), m_sync(sync) {}

    static constexpr int kUsualLockWaitMilliseconds = 2000;

    // How long the file waits for another program to let go of it.
    void SetLockWait(int milliseconds);
    const std::filesystem::path& Path() const { return m_path; }

    // Empty when the file is missing or damaged. A damaged one is moved aside under a name of its own.
    std::optional<Prefs::Values> Read();
    // Keys without a value are deleted.
    void Write(const Prefs::Values& values, const Prefs::Keys& keys);
    void WriteAll(const Prefs::Values& values);

private:
    struct Close
    {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    void Open();
    void CheckIntegrity();
    Prefs::Values ReadRows();
    void WriteRow(const std::string& key, const Prefs::Value* value);
    void SetAside();
    template <class Work>
    void InTransaction(Work work);

    Statement Prepare(const char* sql);
    bool NextRow(const Statement& statement);
    void Execute(const char* sql) { NextRow(Prepare(sql)); }
    void Check(int status) const;

    std::filesystem::path m_path;
    Sync m_sync;
    int m_lockWaitMilliseconds = kUsualLockWaitMilliseconds;
    std::unique_ptr<sqlite3, Close> m_database;
};

} // namespace engine
