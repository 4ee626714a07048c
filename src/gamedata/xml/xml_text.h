#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/fields.h"

namespace wf {

/// Any bytes that are escaped here come back from a document unchanged, control characters included.
namespace XmlText {

enum class Place { Element, Attribute };

void AppendEscaped(std::string& out, std::string_view text, Place place);
/// An ampersand that starts no known reference stays as it is.
std::string Unescape(std::string_view text);

}  // namespace XmlText

/// The XML Schema form, "2021-12-31T09:30:00.25". A time zone after it is accepted and not applied.
WF_DECLARE_CODEC(DateTime);

}  // namespace wf
