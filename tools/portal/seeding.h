#pragma once

#include <cstdint>
#include <filesystem>

namespace wf::portal {

class Database;
class Pictures;

/// Plants the seed kept in `folder` (its seed.json and the pictures that it names) unless these data already hold a
/// seed of that name: players with their posts, favourites and responses, the featured photos, a billboard and photo
/// hunts, dated from `now`. All or nothing; throws std::exception when the seed cannot be planted.
void PlantSeed(Database& database, const Pictures& pictures, const std::filesystem::path& folder, std::int64_t now);

}  // namespace wf::portal
