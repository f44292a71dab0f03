/*
 * Wraps one SQLite connection. The calls that take parameters all end in Rows, which prepares the
 * statement, binds the values, steps to the end and copies the rows out, so that results outlive
 * the statement. Check turns a failing result code into an exception. A transaction belongs to the
 * connection, so whatever runs on it in the meantime is part of it.
 */
#include "core/Database.h"

#include <memory>
#include <stdexcept>

#include <sqlite3.h>

namespace services
{
namespace
{

constexpr int kBusyTimeoutMilliseconds = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int Bind(sqlite3_stmt* statement, int position, std::int64_t value)
{
    return sqlite3_bind_int64(statement, position, value);
}

int Bind(sqlite3_stmt* statement, int position, std::string_view text)
{
    // SQLite keeps the pointer without copying, so the text must live until the last step, as it
    // does within Rows. A null pointer would bind NULL, hence the literal for an empty view.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Row ReadRow(sqlite3_stmt* statement)
{
    std::vector<Row::Value> values;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
    {
        // Only integers stay numbers; a real 1.5 becomes the text "1.5". The length is asked for
        // after the text, so that it counts the converted bytes.
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
            values.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
        else if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column)))
            values.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
        else
            values.emplace_back(std::string());
    }
    return Row(std::move(values));
}

} // namespace

std::int64_t Row::Integer(std::size_t column) const
{
    // A text reads as 0, even "42", and a column out of range throws.
    const auto* number = std::get_if<std::int64_t>(&m_values.at(column));
    return number ? *number : 0;
}

std::string Row::Text(std::size_t column) const
{
    const auto* text = std::get_if<std::string>(&m_values.at(column));
    return text ? *text : std::to_string(Integer(column));
}

Database::Transaction::Transaction(Database& database) : m_database(database)
{
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not
    // halfway through the work. SQLite does not nest transactions, so a second one on this
    // connection throws.
    m_database.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction()
{
    if (m_isOpen)
        sqlite3_exec(m_database.m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit()
{
    m_database.RunScript("COMMIT");
    // Reached only if the commit succeeded; otherwise the destructor still rolls back.
    m_isOpen = false;
}

Database::Database(const std::filesystem::path& file)
{
    if (sqlite3_open(file.c_str(), &m_connection) != SQLITE_OK)
    {
        // A failed open usually leaves a handle too, and the destructor does not run for a
        // constructor that throws.
        sqlite3_close(m_connection);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_busy_timeout(m_connection, kBusyTimeoutMilliseconds);
}

Database::~Database()
{
    sqlite3_close(m_connection);
}

void Database::RunScript(const char* sql)
{
    Check(sqlite3_exec(m_connection, sql, nullptr, nullptr, nullptr));
}

bool Database::Execute(const char* sql, Parameters parameters)
{
    Rows(sql, parameters);
    // SQLite counts for the latest insert, update or delete, so the answer has meaning only for
    // such statements.
    return sqlite3_changes(m_connection) > 0;
}

std::int64_t Database::Insert(const char* sql, Parameters parameters)
{
    Rows(sql, parameters);
    return sqlite3_last_insert_rowid(m_connection);
}

std::vector<Row> Database::Rows(const char* sql, Parameters parameters)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(m_connection, sql, -1, &prepared, nullptr));
    // Owns the statement before anything is bound, so that a failing Bind does not leak it.
    const Statement statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const auto& parameter : parameters)
        Check(std::visit([&](auto value) { return Bind(prepared, ++position, value); }, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    // The loop ends on SQLITE_DONE or on an error; an error discards the rows read so far.
    Check(result);
    return rows;
}

std::optional<Row> Database::First(const char* sql, Parameters parameters)
{
    auto rows = Rows(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::optional<std::int64_t> Database::Integer(const char* sql, Parameters parameters)
{
    const auto row = First(sql, parameters);
    return row ? std::optional(row->Integer(0)) : std::nullopt;
}

std::vector<std::string> Database::Texts(const char* sql, Parameters parameters)
{
    std::vector<std::string> texts;
    for (const Row& row : Rows(sql, parameters))
        texts.push_back(row.Text(0));
    return texts;
}

void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(m_connection));
}

} // namespace services
