#pragma once

#include <string>

#include "engine/scene/component.h"

namespace wf {

/// Gives its object an id that other scenes and the save can refer to. The id can be found from the object's first
/// activation, before anything else in its scene wakes, until it is destroyed.
class ObjectId : public Component {
public:
    /// Logs an error and gives null for an id that is not registered.
    static Ptr<SceneObject> Find(const std::string& objectId);
    /// The same in silence.
    static Ptr<SceneObject> TryFind(const std::string& objectId);

    const std::string& Id() const { return id; }
    /// Before the component wakes.
    void SetId(std::string value) { id = std::move(value); }
    void GenerateId();

    void Describe(Fields& f) override { f("id", id); }

private:
    bool WakesFirst() const override { return true; }
    void Awake() override;
    void OnDestroy() override;

    std::string id;
};

}  // namespace wf
