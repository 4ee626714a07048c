#pragma once

#include <nlohmann/json.hpp>

#include "portal/exchange.h"

namespace wf::portal {

using Json = nlohmann::ordered_json;

/// Writes "!" as an escape: clients take any answer that contains "!DOCTYPE" for an HTML page.
Reply JsonReply(const Json& value, int status = kOk);

/// Throws a Refusal unless the text is a JSON object of modest depth.
Json ParseObject(std::string_view text);

/// Throws a Refusal unless the member is a short string.
std::string RequireText(const Json& object, const std::string& key);

}  // namespace wf::portal
