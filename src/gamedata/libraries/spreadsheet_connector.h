#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "gamedata/save/dictionary_type.h"

/// The web app in front of the authoring spreadsheet. The build parameters that start with "spreadsheet" configure it.
namespace wf::SpreadsheetConnector {

enum class Requester { Game, Author };

/// Answers exactly once: with the body of the answer, or with none after an error or the time-out. While no address is
/// configured it answers none before it returns.
void RequestTable(DictionaryType table, Requester requester, Callback<std::optional<std::string>> onAnswer);

}  // namespace wf::SpreadsheetConnector
