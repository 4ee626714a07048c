#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/files.h"

namespace wf {

struct RecordDetail {
    std::string_view Name;
    std::variant<std::string, float, bool> Value;
};

/// Where the desktop forms of the phone services keep their files: "Records" in the data folder.
Path RecordsFolder();

/// Appends one JSON line, with the time, the action and the details, to "<service>.jsonl". A file that has grown large
/// is set aside in place of the one before it. A record that cannot be written is lost: nothing depends on it.
void RecordServiceCall(std::string_view service, std::string action, std::initializer_list<RecordDetail> details = {});

}  // namespace wf
