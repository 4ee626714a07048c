/*
 * Looks an area up by comparing ids one by one.
 */
#include "world/areas/area.h"

namespace wf {

Ptr<IArea> FindArea(const Refs<IArea>& areas, const std::string& id) {
    return areas.Find([&](const IArea& area) { return area.Id() == id; });
}

}  // namespace wf
