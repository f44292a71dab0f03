#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace services
{

// One row of a query's result. A NULL reads as 0 or as the empty text.
class Row
{
public:
    using Value = std::variant<std::int64_t, std::string>;

    explicit Row(std::vector<Value> values) : m_values(std::move(values)) {}

    std::int64_t Integer(std::size_t column) const;
    std::string Text(std::size_t column) const;

private:
    std::vector<Value> m_values;
};

// An SQLite database. Values reach a statement only as bound parameters; every failure throws.
class Database
{
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    // Undoes everything since its creation unless it is committed.
    class Transaction
    {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void Commit();

    private:
        Database& m_database;
        bool m_isOpen = true;
    };

    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void RunScript(const char* sql);

    // True when the statement changed a row.
    bool Execute(const char* sql, Parameters parameters = {});
    // The id of the new row.
    std::int64_t Insert(const char* sql, Parameters parameters = {});

    std::vector<Row> Rows(const char* sql, Parameters parameters = {});
    std::optional<Row> First(const char* sql, Parameters parameters = {});
    std::optional<std::int64_t> Integer(const char* sql, Parameters parameters = {});
    std::vector<std::string> Texts(const char* sql, Parameters parameters = {});

private:
    void Check(int result) const;

    sqlite3* m_connection = nullptr;
};

} // namespace services
