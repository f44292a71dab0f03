/*
 * Fetches a table's JSON document, unwraps it and hands out rows whose cells are checked only when
 * they are read. Load takes the document from the thread's current source, or from the game's
 * assets when there is none; Rows and FirstRow build on it. Problems with a cell go through
 * Refuse, which puts the table, row and column into the TableError.
 */
#include "data/tables/Table.h"

#include "engine/formats/Strings.h"
#include "framework/assets/AssetLoading.h"

#include <fmt/format.h>

#include <utility>

using engine::Json;

TableRow::TableRow(std::string_view table, std::size_t index, Json cells)
    : m_table(table), m_index(index), m_cells(std::move(cells))
{}

int TableRow::Int(std::string_view column) const
{
    if (const auto number = m_cells.TryInt(column))
        return *number;
    Refuse(column, Has(column) ? "is not a 32-bit integer" : "is missing");
}

int TableRow::IntWithin(std::string_view column, int min, int max) const
{
    const int number = Int(column);
    if (number < min || number > max)
        Refuse(column, fmt::format("is {}, not from {} to {}", number, min, max));
    return number;
}

std::string TableRow::Text(std::string_view column) const
{
    if (const auto text = m_cells.TryString(column))
        return *text;
    Refuse(column, Has(column) ? "is not a text" : "is missing");
}

std::vector<int> TableRow::IntList(std::string_view column, std::size_t leastCount) const
{
    std::vector<int> numbers;
    for (const std::string& piece : engine::Split(Text(column), ','))
    {
        const std::optional<int> number = engine::ParseInt(piece);
        if (!number)
            Refuse(column, "is not a list of integers");
        numbers.push_back(*number);
    }
    // More numbers than asked for are accepted.
    if (numbers.size() < leastCount)
        Refuse(column, fmt::format("has fewer than {} numbers", leastCount));
    return numbers;
}

void TableRow::Refuse(std::string_view column, std::string_view problem) const
{
    throw TableError(fmt::format("Table {}, row {}: \"{}\" {}", m_table, m_index, column, problem));
}

namespace Table
{
namespace
{
thread_local const Source* t_source = nullptr;
}

// The new source remembers the one it displaces, so nested ones must end in reverse order, on the
// thread that made them. The thread holds a pointer to m_source, which therefore has to stay in
// place.
ReadFrom::ReadFrom(Source source) : m_source(std::move(source)), m_outer(std::exchange(t_source, &m_source)) {}

ReadFrom::~ReadFrom()
{
    t_source = m_outer;
}

Json Load(std::string_view name)
{
    const Json file = t_source ? (*t_source)(name) : Vantrel::Utils::LoadJsonFile(name);
    if (file.IsNull())
        throw TableError(fmt::format("Table {} is missing or is not JSON", name));
    if (!file.Has("root") || !file["root"].Has(name))
        throw TableError(fmt::format("Table {0} has no member root.{0}", name));
    return file["root"][name];
}

std::vector<TableRow> Rows(std::string_view name)
{
    const Json table = Load(name);
    if (!table.IsArray())
        throw TableError(fmt::format("Table {} is not a list of rows", name));

    std::vector<TableRow> rows;
    // The size before the insertion is the row's index, so messages count rows from 0.
    for (const Json& cells : table.Items())
        rows.emplace_back(name, rows.size(), cells);
    return rows;
}

TableRow FirstRow(std::string_view name)
{
    std::vector<TableRow> rows = Rows(name);
    // Rows does not check that a row is an object, so that is done here.
    if (rows.empty() || !rows.front().Cells().IsObject())
        throw TableError(fmt::format("Table {} has no row 0", name));
    return std::move(rows.front());
}

} // namespace Table
