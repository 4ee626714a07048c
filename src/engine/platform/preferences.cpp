/*
 * Keeps the settings as one JSON object in memory, filled from the file when the Store is
 * constructed. Reads look only at memory; a change updates memory first and then writes the whole
 * object. Without a data folder the same paths run, and only the file is left out.
 */
#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace wf::Preferences {
namespace {

using Json = nlohmann::ordered_json;

Path StoreFile() {
    return Files::DataFolder() / "preferences.json";
}

/// A handful of switches and names: far less than this.
constexpr std::uintmax_t kMaxStoreBytes = 1 << 20;

/// Without a data folder (a tool, a test that sets none) the values live in memory only, rather than in a file of
/// whatever folder the process was started in.
bool HasStoreFile() {
    return !Files::DataFolder().empty();
}

Json Load() {
    if (!HasStoreFile() || !Files::Exists(StoreFile())) return Json::object();
    std::error_code error;
    // Parsing is told not to throw, so bad text gives a value that is not an object. An unreadable
    // file, or valid JSON such as [1], ends up on the same path below.
    Json values = Json::parse(Files::Read(StoreFile(), kMaxStoreBytes, error).value_or(""), nullptr, false);
    if (values.is_object()) return values;

    // Moved out of the way because the next Save would otherwise replace it.
    const Path aside = Path(StoreFile()).concat(".damaged");
    const bool kept = !Files::Move(StoreFile(), aside);
    Log::Warning("{} cannot be read{}, so the settings start afresh{}", StoreFile().string(),
                 error ? ": " + error.message() : "", kept ? "; it is kept as " + aside.string() : "");
    return Json::object();
}

struct Store {
    Json Values = Load();
    // False after a failed write, so that setting an equal value tries the file again instead of
    // returning early.
    bool IsSaved = true;

    const Json* Find(std::string_view key) const {
        const auto found = Values.find(key);
        return found == Values.end() ? nullptr : &*found;
    }

    void Set(std::string_view key, Json value) {
        if (const Json* old = Find(key); old && *old == value && IsSaved) return;
        Values[std::string(key)] = std::move(value);
        Save();
    }

    void Save() {
        if (!HasStoreFile()) return;
        // Bytes that are not valid UTF-8 are replaced in the file; the default handler would throw
        // on them.
        const std::string text = Values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
        const std::error_code error = Files::WriteAtomically(StoreFile(), text);
        IsSaved = !error;
        if (error) Log::Error("Cannot write {}: {}", StoreFile().string(), error.message());
    }
};

}  // namespace

bool HasKey(std::string_view key) {
    return Global<Store>().Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Global<Store>().Find(key);
    // The type is checked first because get would throw on a text. A stored 3.0 is not an integer
    // and gives the fallback.
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Global<Store>().Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Global<Store>().Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    Global<Store>().Set(key, value);
}

void DeleteKey(std::string_view key) {
    // Deleting a key that is not there writes nothing.
    if (Global<Store>().Values.erase(std::string(key)) > 0) Global<Store>().Save();
}

}  // namespace wf::Preferences
