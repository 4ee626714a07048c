#include "gamedata/save/save_pack.h"

#include <cstdint>
#include <limits>

namespace wf::SavePack {
namespace {

constexpr char kEntryMark = 1;
constexpr uint64_t kMaxLength = std::numeric_limits<int32_t>::max();

constexpr int kNameLengthBits = 7;
constexpr int kMaxNameLengthBytes = 5;
constexpr uint8_t kMoreFollows = 1 << kNameLengthBits;
constexpr int kDataLengthBytes = 4;

/// Each of these takes from the front of `rest`, and gives none when that runs out.
std::optional<std::string_view> Take(std::string_view& rest, std::optional<uint64_t> count) {
    if (!count || *count > kMaxLength || *count > rest.size()) return std::nullopt;
    const std::string_view taken = rest.substr(0, *count);
    rest.remove_prefix(*count);
    return taken;
}

std::optional<uint64_t> TakeNameLength(std::string_view& rest) {
    uint64_t length = 0;
    for (int i = 0; i < kMaxNameLengthBytes && !rest.empty(); ++i) {
        const uint8_t byte = rest.front();
        rest.remove_prefix(1);
        length |= static_cast<uint64_t>(byte & ~kMoreFollows) << (i * kNameLengthBits);
        if (byte < kMoreFollows) return length;
    }
    return std::nullopt;
}

std::optional<uint64_t> TakeDataLength(std::string_view& rest) {
    const auto bytes = Take(rest, kDataLengthBytes);
    if (!bytes) return std::nullopt;
    uint64_t length = 0;
    for (int i = 0; i < kDataLengthBytes; ++i) length |= uint64_t{static_cast<uint8_t>((*bytes)[i])} << (i * 8);
    return length;
}

}  // namespace

bool Append(std::string& pack, const Entry& entry) {
    if (entry.Name.size() > kMaxLength || entry.Data.size() > kMaxLength) return false;
    pack += kEntryMark;
    size_t nameLength = entry.Name.size();
    for (; nameLength >= kMoreFollows; nameLength >>= kNameLengthBits) {
        pack += static_cast<char>(nameLength | kMoreFollows);
    }
    pack += static_cast<char>(nameLength);
    pack += entry.Name;
    for (int i = 0; i < kDataLengthBytes; ++i) pack += static_cast<char>(entry.Data.size() >> (i * 8));
    pack += entry.Data;
    return true;
}

std::optional<std::vector<Entry>> Read(std::string_view pack) {
    std::vector<Entry> entries;
    while (const auto mark = Take(pack, 1)) {
        if (mark->front() == kEndMark) return entries;
        const auto name = Take(pack, TakeNameLength(pack));
        const auto data = Take(pack, TakeDataLength(pack));
        if (!name || !data) break;
        entries.push_back({*name, *data});
    }
    return std::nullopt;
}

std::optional<Path> RelativePathOf(std::string_view name) {
    Path path;
    while (true) {
        const size_t separator = name.find_first_of("/\\");
        const std::string_view part = name.substr(0, separator);
        if (!Files::IsSafeName(part)) return std::nullopt;
        path /= part;
        if (separator == name.npos) return path;
        name.remove_prefix(separator + 1);
    }
}

}  // namespace wf::SavePack
