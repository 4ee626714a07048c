#pragma once

namespace wf::portal {

class Database;

/// Brings the tables, and the hospitals and codes that the portal ships with, up to date.
void Migrate(Database& database);

}  // namespace wf::portal
