#pragma once

#include "engine/formats/Json.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A table that is missing or malformed. The message names it and, where it can, the row and the column.
class TableError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One row of a data table. Its cells are read by strict kind; a missing or malformed one throws TableError.
class TableRow
{
public:
    TableRow(std::string_view table, std::size_t index, engine::Json cells);

    const engine::Json& Cells() const { return m_cells; }
    bool Has(std::string_view column) const { return m_cells.Has(column); }

    int Int(std::string_view column) const;
    int IntWithin(std::string_view column, int min, int max) const;
    std::string Text(std::string_view column) const;
    // A text of at least that many integers, separated by commas.
    std::vector<int> IntList(std::string_view column, std::size_t leastCount = 1) const;

    [[noreturn]] void Refuse(std::string_view column, std::string_view problem) const;

private:
    std::string m_table;
    std::size_t m_index;
    engine::Json m_cells;
};

// The text asset "Data/<name>", which holds {"root": {<name>: the table}}. All three throw TableError.
namespace Table
{

// The document of the table file of that name; null when it is missing or not JSON.
using Source = std::function<engine::Json(std::string_view name)>;

// While it lives, the tables read on this thread come from that source rather than from the game's assets, so that
// the local services, on threads of their own, read a published table as the game would.
class ReadFrom
{
public:
    explicit ReadFrom(Source source);
    ~ReadFrom();
    ReadFrom(const ReadFrom&) = delete;
    ReadFrom& operator=(const ReadFrom&) = delete;

private:
    Source m_source;
    const Source* m_outer;
};

engine::Json Load(std::string_view name);
std::vector<TableRow> Rows(std::string_view name);
// For a table of settings, which has only one.
TableRow FirstRow(std::string_view name);

} // namespace Table
