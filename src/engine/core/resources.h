#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace wf {

struct ResourceFile {
    std::string Path;  ///< As it is asked for: "Views/Camera".
    std::string Name;  ///< For messages: "Views/Camera.xml".
    std::string Bytes;
};

/// A resource type T names its files and reads one; a reader logs what is wrong and gives null:
///
///     static constexpr std::string_view kExtensions[] = {".png", ".jpg"};
///     static std::shared_ptr<T> Load(const ResourceFile& file);
///
/// A record with `Describe` needs neither: it is read from an XML file whose root element bears its name, by the rules
/// of a component's settings. `WF_RESOURCE(T)` in its .cpp makes it known to the content check.
struct ResourceType {
    TypeId Id;
    std::span<const std::string_view> Extensions;
    std::shared_ptr<void> (*Load)(const ResourceFile& file);

    template <class T>
    static const ResourceType& Of();
};

/// The game's content, by path without extension.
namespace Resources {

/// By default "content" beside the program, or the installed "share/wallflower/content".
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);
/// Adds a file held in memory, which hides one on disk. `name` has its extension.
void Provide(std::string name, std::string bytes);

/// The file at `path` with the first of the extensions that exists.
std::optional<ResourceFile> Read(std::string_view path, std::span<const std::string_view> extensions);
/// The text of a ".xml", ".txt" or ".json" resource.
std::optional<std::string> ReadText(std::string_view path);
/// Every file below a folder ("" for all), with its extension, sorted.
std::vector<std::string> ListFiles(std::string_view folder);
std::vector<std::string> List(std::string_view folder, const ResourceType& type);
std::shared_ptr<void> Load(std::string_view path, const ResourceType& type);

/// Null, in silence, for a missing resource; a damaged one is logged. Everyone shares one copy.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, ResourceType::Of<T>()));
}

/// The paths of the resources of type T below a folder, sorted.
template <class T>
std::vector<std::string> List(std::string_view folder) {
    return List(folder, ResourceType::Of<T>());
}

/// Frees the resources that nothing else holds.
void UnloadUnused();

/// The types named in `WF_RESOURCE`.
std::vector<const ResourceType*>& RegisteredTypes();

}  // namespace Resources

/// A field that names a resource and holds it. In content it is the path; "" is none, and a missing one is an error.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<T> resource) : resource(std::move(resource)) {}
    explicit Asset(std::string_view path) : path(path), resource(path.empty() ? nullptr : Resources::Load<T>(path)) {}

    const std::string& Path() const { return path; }
    const std::shared_ptr<T>& Shared() const { return resource; }
    T* Get() const { return resource.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const { return *Ptr<T>(Get()); }
    explicit operator bool() const { return resource != nullptr; }

private:
    std::string path;
    std::shared_ptr<T> resource;
};

template <class T>
struct Codec<Asset<T>> {
    static bool Parse(std::string_view text, Asset<T>& value) {
        value = Asset<T>(text);
        return value || text.empty();
    }
    static std::string Format(const Asset<T>& value) { return value.Path(); }
};

namespace detail {
inline constexpr std::string_view kXmlExtension[] = {".xml"};
bool ReadDataAsset(const ResourceFile& file, void* record, const FieldType& type);
}  // namespace detail

template <class T>
const ResourceType& ResourceType::Of() {
    if constexpr (requires { T::kExtensions; }) {
        static constexpr ResourceType kType{
            TypeId::Of<T>(), T::kExtensions,
            [](const ResourceFile& file) -> std::shared_ptr<void> { return T::Load(file); }};
        return kType;
    } else {
        static constexpr ResourceType kType{
            TypeId::Of<T>(), detail::kXmlExtension, [](const ResourceFile& file) -> std::shared_ptr<void> {
                auto record = std::make_shared<T>();
                return detail::ReadDataAsset(file, record.get(), FieldTypeOf<T>()) ? record : nullptr;
            }};
        return kType;
    }
}

#define WF_RESOURCE(Type)                                       \
    [[maybe_unused]] static const auto* const kResource##Type = \
        ::wf::Resources::RegisteredTypes().emplace_back(&::wf::ResourceType::Of<Type>())

}  // namespace wf
