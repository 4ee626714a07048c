/*
 * Appends calls to one log file for each service, creating the folder when needed and checking the
 * size before each line is added.
 */
#include "engine/platform/service_record.h"

#include <fstream>

#include "engine/net/iso_time.h"
#include "engine/net/json.h"

namespace wf {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 4 << 20;

struct Line {
    IsoTime Time;
    std::string Action;
    std::vector<RecordDetail> Details;

    void Describe(Fields& f) {
        f("time", Time);
        f("action", Action);
        // Each detail becomes a field beside the time and the action, not a nested object.
        for (RecordDetail& detail : Details) std::visit([&](auto& value) { f(detail.Name, value); }, detail.Value);
    }
};

void SetAsideIfLarge(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // "movies.jsonl" becomes "movies.old.jsonl". A file that does not exist yet sets the error and
    // is left alone.
    if (!error && size > kMaxFileBytes) std::ignore = Files::Move(file, Path(file).replace_extension(".old.jsonl"));
}

}  // namespace

Path RecordsFolder() {
    return Files::DataFolder() / "Records";
}

void RecordServiceCall(std::string_view service, std::string action, std::initializer_list<RecordDetail> details) {
    if (Files::CreateFolder(RecordsFolder())) return;
    const Path file = RecordsFolder() / (std::string(service) + ".jsonl");
    SetAsideIfLarge(file);
    // The stream is a temporary, so the file is closed again when the statement ends.
    std::ofstream(file, std::ios::app) << Json::Write(Line{{Clock::UtcNow()}, std::move(action), details}) << '\n';
}

}  // namespace wf
