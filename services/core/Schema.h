#pragma once

namespace services
{

class Database;

// Makes the tables that a new database lacks.
void CreateSchema(Database& database);

} // namespace services
