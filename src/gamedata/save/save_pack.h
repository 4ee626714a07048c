#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/files.h"

/// The format in which several files travel to and from the cloud as one; see docs/file-formats.md.
namespace wf::SavePack {

/// Points into the pack that it was read from.
struct Entry {
    std::string_view Name;
    std::string_view Data;

    bool operator==(const Entry&) const = default;
};

inline constexpr char kEndMark = 0;

/// False, with nothing added, for a name or data whose length the format cannot hold.
[[nodiscard]] bool Append(std::string& pack, const Entry& entry);
/// None for a pack that ends before its end mark or holds an impossible length.
std::optional<std::vector<Entry>> Read(std::string_view pack);
/// Where an entry belongs below the base folder, with either kind of separator. None for a name that could lead out.
std::optional<Path> RelativePathOf(std::string_view name);

/// What a pack may hold, so that it can be judged before any of it is written.
struct Limits {
    std::uintmax_t MaxBytes = 0;
    std::size_t MaxEntries = 0;
    /// The folders that files may lie in, directly, with the most that a file in each may hold.
    std::vector<std::pair<std::string_view, std::uintmax_t>> Folders;
};

struct PlacedEntry {
    Path File;  ///< Relative to the base folder.
    std::string_view Data;
};

/// The whole pack's entries, when it ends at its end mark and is within the limits: each entry a file with a plain
/// name, not hidden, directly in one of the folders, named once and within that folder's bound. Otherwise none, and
/// `fault` says why. The entries' data points into `pack`.
std::optional<std::vector<PlacedEntry>> Judge(std::string_view pack, const Limits& limits, std::string& fault);

}  // namespace wf::SavePack
