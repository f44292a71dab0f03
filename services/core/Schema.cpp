/*
 * Holds the tables of all the services in one SQL script and runs it on a database. The tables
 * refer to each other by plain ids without foreign keys, so SQLite does not stop a row from naming
 * a user who does not exist. What it does enforce stands in the constraints: bucks cannot go below
 * 0, listener has room for one row, and wins has one row for each user and level. Unique columns
 * that may be NULL, such as user_name, still allow many users without a value.
 */
#include "core/Schema.h"

#include "core/Database.h"

namespace services
{
namespace
{

// Times are milliseconds since 1970, except next_city_unlock_time, which is in the device's own ticks.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS listener (id INTEGER PRIMARY KEY CHECK (id = 0), port INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS keys (digest TEXT UNIQUE NOT NULL, kind INTEGER NOT NULL, owner INTEGER NOT NULL);

-- The user centre.
CREATE TABLE IF NOT EXISTS users (
    uid INTEGER PRIMARY KEY, device TEXT, person INTEGER UNIQUE, user_name TEXT UNIQUE, password TEXT, email TEXT);

-- The game server.
CREATE TABLE IF NOT EXISTS players (
    uid INTEGER PRIMARY KEY, guid TEXT NOT NULL, joined INTEGER NOT NULL, bucks INTEGER NOT NULL CHECK (bucks >= 0),
    level_unlocked INTEGER NOT NULL DEFAULT 0, city_unlocked INTEGER NOT NULL DEFAULT 0,
    next_city_unlock_time INTEGER NOT NULL DEFAULT 0, tutorial_step INTEGER NOT NULL DEFAULT 0,
    tutorial_unlock INTEGER NOT NULL DEFAULT 0, mission_tutorial_step INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS levels (
    uid INTEGER, level INTEGER, score INTEGER NOT NULL, pairs INTEGER NOT NULL, starts INTEGER NOT NULL,
    score_time INTEGER NOT NULL, PRIMARY KEY (uid, level)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS wins (uid INTEGER, level INTEGER, times INTEGER NOT NULL, PRIMARY KEY (uid, level)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS failures (
    uid INTEGER, level INTEGER, cause TEXT, times INTEGER NOT NULL, progress INTEGER NOT NULL,
    PRIMARY KEY (uid, level, cause)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS achievements (
    uid INTEGER, number INTEGER, progress INTEGER NOT NULL, PRIMARY KEY (uid, number)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS reports (uid INTEGER NOT NULL, kind TEXT NOT NULL, time INTEGER NOT NULL, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS replays (
    id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, level INTEGER NOT NULL, clicks INTEGER NOT NULL,
    play_time INTEGER NOT NULL, commands TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS orders (uid INTEGER, oid TEXT, status INTEGER NOT NULL, PRIMARY KEY (uid, oid)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS awards (uid INTEGER, award TEXT, PRIMARY KEY (uid, award)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS gifts (uid INTEGER, friend TEXT, day TEXT NOT NULL, PRIMARY KEY (uid, friend)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS tickets (
    uid INTEGER, city INTEGER, received INTEGER, friend TEXT, UNIQUE (uid, city, received, friend));
CREATE TABLE IF NOT EXISTS invitations (person INTEGER UNIQUE NOT NULL, inviter INTEGER NOT NULL);

-- The pay centre.
CREATE TABLE IF NOT EXISTS payments (
    pay_id INTEGER PRIMARY KEY, uid INTEGER NOT NULL, product TEXT NOT NULL, with_gift INTEGER NOT NULL,
    cancel_reason TEXT);
CREATE TABLE IF NOT EXISTS receipts (
    store_order TEXT PRIMARY KEY, uid INTEGER NOT NULL, pay_id INTEGER NOT NULL, gift INTEGER NOT NULL) WITHOUT ROWID;

-- The social network.
CREATE TABLE IF NOT EXISTS people (
    id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL COLLATE NOCASE, portrait INTEGER NOT NULL,
    is_sample INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS app_requests (
    request TEXT NOT NULL, recipient INTEGER NOT NULL, sender INTEGER NOT NULL, action TEXT NOT NULL,
    object TEXT NOT NULL, data TEXT NOT NULL, UNIQUE (recipient, request));
CREATE TABLE IF NOT EXISTS posts (id INTEGER PRIMARY KEY, person INTEGER NOT NULL, link TEXT NOT NULL, title TEXT NOT NULL);
)";

} // namespace

// Can run at every start, since IF NOT EXISTS leaves present tables and their rows alone. For the
// same reason, a column added to the script does not reach a database that already has the table.
// The keys table has to keep its implicit rowid, by which IssueKey tells new keys from old.
void CreateSchema(Database& database)
{
    // A write-ahead log keeps every finished request across a crash without waiting for the disk each time.
    database.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");

    Database::Transaction transaction(database);
    database.RunScript(kSchema);
    // Without this the destructor would undo all the new tables on return.
    transaction.Commit();
}

} // namespace services
