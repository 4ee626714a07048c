#pragma once

#include <optional>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/core/xml.h"

// Reading the renderer's small XML files. Each failure is logged with the file and the line.
namespace wf {

std::optional<XmlElement> ParseAssetXml(const ResourceFile& file, std::string_view rootName);

/// Sets the field of each attribute. An attribute without a field, or with a value that does not fit, is a failure.
bool ReadAssetAttributes(const ResourceFile& file, const XmlElement& element, const Fields& fields);

void ReportAssetError(const ResourceFile& file, const XmlElement& element, std::string_view message);

}  // namespace wf
