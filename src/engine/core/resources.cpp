/*
 * Finds content files by path without extension, in memory or under a root folder, and caches what
 * their types make of them. Loading goes through Read, which checks the path and tries the type's
 * extensions in order; the result, even a failure, is stored under type and path. All of this
 * state sits in one global library. Provide drops the cached entries that its bytes may replace,
 * while SetRoot leaves the cache alone, so resources loaded earlier stay as they are.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/memory.h"

namespace wf::Resources {
namespace {

namespace fs = std::filesystem;

// For /usr/bin/game without a content folder beside it, this gives /usr/share/wallflower/content.
// If the link cannot be read, the folder is empty and "content" is sought in the working
// directory.
Path DefaultRoot() {
    std::error_code error;
    const Path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const Path beside = programFolder / "content";
    return Files::Exists(beside) ? beside : programFolder.parent_path() / "share/wallflower/content";
}

struct Library {
    Path root = DefaultRoot();
    std::map<std::string, std::string> provided;
    /// By type, then path. A failure is kept as null, so that it is reported once.
    std::map<const void*, std::map<std::string, std::shared_ptr<void>, std::less<>>> loaded;
};

/// Resource paths also come from saves, so they must not lead out of the content folder.
bool StaysInside(std::string_view path) {
    // A leading slash needs its own test: joining an absolute path to the root would replace the
    // root.
    return !path.starts_with('/') && std::ranges::all_of(SplitWords(path, "/"), Files::IsSafeName);
}

}  // namespace

const fs::path& Root() {
    return Global<Library>().root;
}

void SetRoot(fs::path root) {
    Global<Library>().root = std::move(root);
}

void Provide(std::string name, std::string bytes) {
    auto& library = Global<Library>();
    // Providing "Views/Camera.xml" forgets "Views/Camera" for every type, remembered failures too;
    // this must precede the move of the name.
    for (auto& [type, resources] : library.loaded) resources.erase(name.substr(0, name.rfind('.')));
    library.provided[std::move(name)] = std::move(bytes);
}

std::optional<ResourceFile> Read(std::string_view path, std::span<const std::string_view> extensions) {
    if (!StaysInside(path)) return std::nullopt;
    const auto& library = Global<Library>();
    // Extension order comes first: a .png on disk wins over a provided .jpg if .png is listed
    // earlier.
    for (const std::string_view extension : extensions) {
        const std::string name = std::string(path).append(extension);
        const auto provided = library.provided.find(name);
        auto bytes = provided != library.provided.end() ? provided->second : Files::Read(library.root / name);
        if (bytes) return ResourceFile{std::string(path), name, std::move(*bytes)};
    }
    return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view path) {
    constexpr std::string_view kExtensions[] = {".xml", ".txt", ".json"};
    auto file = Read(path, kExtensions);
    return file ? std::optional(std::move(file->Bytes)) : std::nullopt;
}

std::vector<std::string> ListFiles(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    const auto& library = Global<Library>();
    // The slash keeps "Views" from matching "ViewsOld/Camera.xml".
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::set<std::string> names;
    for (const auto& [name, bytes] : library.provided) {
        if (name.starts_with(prefix)) names.insert(name);
    }
    std::error_code error;
    // A folder missing on disk only sets the error, leaving the provided names.
    for (const auto& entry : fs::recursive_directory_iterator(library.root / folder, error)) {
        if (entry.is_regular_file(error)) names.insert(entry.path().lexically_relative(library.root).generic_string());
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> List(std::string_view folder, const ResourceType& type) {
    std::vector<std::string> paths;
    for (const std::string& name : ListFiles(folder)) {
        for (const std::string_view extension : type.Extensions) {
            if (name.ends_with(extension)) paths.push_back(name.substr(0, name.size() - extension.size()));
        }
    }
    return paths;
}

std::shared_ptr<void> Load(std::string_view path, const ResourceType& type) {
    // A nested load may add types or paths while this reference is held; a std::map keeps it
    // valid.
    auto& resources = Global<Library>().loaded[type.Id.Key()];
    if (const auto found = resources.find(path); found != resources.end()) return found->second;

    // The entry is made first, so that a resource that names itself finds none instead of recursing.
    resources.emplace(path, nullptr);
    const auto file = Read(path, type.Extensions);
    auto resource = file ? type.Load(*file) : nullptr;
    resources[std::string(path)] = resource;
    return resource;
}

void UnloadUnused() {
    // Freeing one resource can leave those that it held unused.
    for (size_t freed = 1; freed > 0;) {
        freed = 0;
        for (auto& [type, resources] : Global<Library>().loaded) {
            // A count of 1 is the cache's own; remembered failures are null, count 0, and stay.
            freed += std::erase_if(resources, [](const auto& entry) { return entry.second.use_count() == 1; });
        }
    }
    Memory::GiveBackFreed();
}

// Built on first use, so that static registrations in other files may run in any order.
std::vector<const ResourceType*>& RegisteredTypes() {
    static std::vector<const ResourceType*> types;
    return types;
}

}  // namespace wf::Resources
