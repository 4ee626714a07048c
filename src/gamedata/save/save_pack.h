#pragma once

#include <optional>
#include <string>
#include <string_view>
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

}  // namespace wf::SavePack
