#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace wf {

/// A load or an unload that has been asked for. It can be awaited.
class SceneOperation {
public:
    enum class Status { Pending, Succeeded, Failed };

    explicit SceneOperation(std::shared_ptr<const Status> status) : status(std::move(status)) {}

    bool IsDone() const { return *status != Status::Pending; }
    bool Succeeded() const { return *status == Status::Succeeded; }

private:
    std::shared_ptr<const Status> status;
};

/// A scene is the template "Scenes/" + name, built under a root object of that name. Scenes load beside each other.
/// Operations finish in a later frame, one a frame, strictly in the order in which they were asked for.
namespace Scenes {

bool Exists(std::string_view name);
/// Fails for a scene that is missing or unreadable. Loading one that is loaded by then does nothing more.
SceneOperation Load(std::string name);
/// Fails for a scene that is not loaded by then.
SceneOperation Unload(std::string name);

/// A scene whose unload is pending counts as not loaded.
bool IsLoaded(std::string_view name);
/// The root object of a loaded scene, or null.
Ptr<SceneObject> Root(std::string_view name);
std::vector<std::string> LoadedNames();

void RunNextOperation();

}  // namespace Scenes

}  // namespace wf
