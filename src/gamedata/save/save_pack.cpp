/*
 * Packs several named files into one string and reads them back, checking each length against what
 * is left. An entry is a mark, the name's length in groups of seven bits, the name, the data's
 * length in four bytes, and the data. Append writes no end mark, so the caller must add kEndMark
 * after the last entry. Read splits a pack without copying, so its views last only as long as the
 * pack's bytes, and Judge builds on it to check size, folders and names before anything is
 * written.
 */
#include "gamedata/save/save_pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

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
    // The count is checked against the rest before anything is cut, so a length read from the pack
    // cannot reach past its end. A missing count passes through as none, which lets the calls be
    // nested.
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
        // The lowest seven bits come first: the bytes 172 and 2 give 44 + 2 * 128 = 300. Five
        // bytes can carry 35 bits, and Take refuses a result above kMaxLength.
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

/// A name that a player could have made and that hides nothing: no control character, no leading dot (which would
/// pass for a file half written), and short enough for any file system.
bool IsPlainFileName(std::string_view name) {
    constexpr std::size_t kMaxNameBytes = 255;
    return Files::IsSafeName(name) && name.size() <= kMaxNameBytes && !name.starts_with('.') &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

/// A name from outside, fit for a log line.
std::string Shown(std::string_view name) {
    constexpr std::size_t kShownBytes = 80;
    std::string shown(name.substr(0, kShownBytes));
    std::ranges::replace_if(
        shown, [](unsigned char c) { return c < ' ' || c == 0x7f; }, '?');
    return name.size() > kShownBytes ? shown + "…" : shown;
}

}  // namespace

bool Append(std::string& pack, const Entry& entry) {
    if (entry.Name.size() > kMaxLength || entry.Data.size() > kMaxLength) return false;
    pack += kEntryMark;
    size_t nameLength = entry.Name.size();
    for (; nameLength >= kMoreFollows; nameLength >>= kNameLengthBits) {
        // Narrowing to char keeps the low eight bits, so a length of 300 writes 172 here and 2
        // after the loop.
        pack += static_cast<char>(nameLength | kMoreFollows);
    }
    pack += static_cast<char>(nameLength);
    pack += entry.Name;
    // The lowest byte goes first: 1000 becomes 232, 3, 0, 0.
    for (int i = 0; i < kDataLengthBytes; ++i) pack += static_cast<char>(entry.Data.size() >> (i * 8));
    pack += entry.Data;
    return true;
}

std::optional<std::vector<Entry>> Read(std::string_view pack) {
    std::vector<Entry> entries;
    while (const auto mark = Take(pack, 1)) {
        // Reading stops here without a look at what follows, which Judge checks.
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

std::optional<std::vector<PlacedEntry>> Judge(std::string_view pack, const Limits& limits, std::string& fault) {
    const auto refuse = [&](std::string reason) {
        fault = std::move(reason);
        return std::nullopt;
    };
    if (pack.size() > limits.MaxBytes) return refuse(fmt::format("it holds {} bytes", pack.size()));
    const auto entries = Read(pack);
    if (!entries) return refuse("it ends early or holds an impossible length");
    // The entries point into the pack, so the last one's end shows how much of it they fill.
    const std::size_t used =
        1 + (entries->empty() ? 0 : entries->back().Data.data() + entries->back().Data.size() - pack.data());
    // An entry named "a" that holds "xyz" takes 1 + 1 + 1 + 4 + 3 = 10 bytes, and the end mark
    // makes 11.
    if (used != pack.size()) return refuse(fmt::format("{} bytes follow its end", pack.size() - used));
    if (entries->size() > limits.MaxEntries) return refuse(fmt::format("it holds {} files", entries->size()));

    std::vector<PlacedEntry> placed;
    std::set<Path> names;
    for (const Entry& entry : *entries) {
        const auto file = RelativePathOf(entry.Name);
        // The parent must equal a listed folder, so a file in a subfolder of one is refused too. A
        // name that RelativePathOf rejected also gives the end iterator, which keeps the empty
        // file from being dereferenced below.
        const auto folder =
            file ? std::ranges::find_if(limits.Folders,
                                        [&](const auto& allowed) { return file->parent_path() == allowed.first; })
                 : limits.Folders.end();
        const std::string shown = Shown(entry.Name);
        if (folder == limits.Folders.end() || !IsPlainFileName(file->filename().string())) {
            return refuse(fmt::format("\"{}\" is not a file that it may hold", shown));
        }
        if (entry.Data.size() > folder->second) {
            return refuse(fmt::format("\"{}\" holds {} bytes", shown, entry.Data.size()));
        }
        // Paths are compared rather than names, so "Textures/a.png" and "Textures\a.png" count as
        // the same file.
        if (!names.insert(*file).second) return refuse(fmt::format("\"{}\" comes twice", shown));
        placed.push_back({*file, entry.Data});
    }
    return placed;
}

}  // namespace wf::SavePack
