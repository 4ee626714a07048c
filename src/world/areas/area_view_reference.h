#pragma once

#include <string>

#include "engine/core/fields.h"

namespace wf {

class IArea;
class SceneObject;

/// Names an area by its id, from anywhere in a scene. In content it is the id's text.
class AreaViewReference {
public:
    std::string ObjectID;

    /// Null when no such area is loaded, which is an error that names `user` if `log` is set.
    Ptr<IArea> Find(const SceneObject& user, bool log) const;
    bool RefersTo(const IArea* other) const;

private:
    mutable Handle<IArea> area;
};

WF_DECLARE_CODEC(AreaViewReference);

}  // namespace wf
