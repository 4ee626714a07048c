/*
 * Turns an id into a loaded area and keeps the result, so that later calls skip the search.
 */
#include "world/areas/area_view_reference.h"

#include "engine/core/log.h"
#include "framework/helpers/object_id.h"
#include "world/areas/area.h"

namespace wf {

Ptr<IArea> AreaViewReference::Find(const SceneObject& user, bool log) const {
    // The handle reads as empty once its area is gone, and then the search runs again.
    if (area) return area.Get();
    if (const auto object = ObjectId::TryFind(ObjectID)) {
        area = object->GetComponent<IArea>();
    } else if (log) {
        Log::Error("{} - Can't find area view.\n{}", user.Name(), ObjectID);
    }
    return area.Get();
}

bool AreaViewReference::RefersTo(const IArea* other) const {
    return other && other->Id() == ObjectID;
}

bool Codec<AreaViewReference>::Parse(std::string_view text, AreaViewReference& value) {
    // Drops the kept area too, or Find would go on returning the one for the old id.
    value = {};
    value.ObjectID = text;
    return true;
}

std::string Codec<AreaViewReference>::Format(const AreaViewReference& value) {
    return value.ObjectID;
}

}  // namespace wf
