/*
 * Finds the text of an XML resource and fills the caller's record from it; after a failure the
 * record may be half filled, so LoadInternalData drops it.
 */
#include "gamedata/xml/internal_xml_helper.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace wf {

bool detail::ReadRecordResource(std::string_view path, void* record, const FieldType& type) {
    const auto text = Resources::ReadText(path);
    if (!text) {
        Log::Warning("No {} found at '{}'", type.type.Name(), path);
        return false;
    }
    std::string problem;
    if (ReadRecordXml(*text, record, type, &problem)) return true;
    Log::Error("Can't read {} at '{}': {}.", type.type.Name(), path, problem);
    return false;
}

}  // namespace wf
