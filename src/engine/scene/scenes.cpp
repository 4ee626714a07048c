/*
 * Queues scene loads and unloads and carries out at most one per call of `RunNextOperation`,
 * oldest first. `Load` and `Unload` only add a request and return an operation that shares its
 * status, where the result is written later. Loaded scenes are known by handles to their root
 * objects, and a scene's name is simply the name of its root.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/template.h"

namespace wf::Scenes {
namespace {

using Status = SceneOperation::Status;

struct Request {
    std::string name;
    bool isLoad;
    int64_t frame = Time::FrameCount();
    std::shared_ptr<Status> status = std::make_shared<Status>(Status::Pending);
};

struct State {
    std::deque<Request> requests;
    std::vector<Handle<SceneObject>> roots;
};

std::shared_ptr<Template> Source(std::string_view name) {
    return Resources::Load<Template>("Scenes/" + std::string(name));
}

SceneOperation Ask(std::string name, bool isLoad) {
    return SceneOperation(Global<State>().requests.emplace_back(Request{std::move(name), isLoad}).status);
}

bool LoadNow(const std::string& name) {
    if (Root(name)) return true;
    const auto source = Source(name);
    const auto root = source ? source->InstantiateAsleep() : nullptr;
    if (!root) return false;
    // The name and the handle are in place before `Wake`, so component callbacks can already find
    // the scene through `Root`.
    root->SetName(name);
    Global<State>().roots.emplace_back(root);
    root->Wake();
    return true;
}

bool UnloadNow(const std::string& name) {
    const auto root = Root(name);
    if (!root) return false;
    root->Destroy();
    SceneGraph::Get().RunDestruction();
    // Drops every handle whose object is gone, not just this scene's, so roots destroyed by other
    // means are cleared here too.
    std::erase_if(Global<State>().roots, [](const auto& each) { return !each; });
    return true;
}

}  // namespace

bool Exists(std::string_view name) {
    return Source(name) != nullptr;
}

SceneOperation Load(std::string name) {
    return Ask(std::move(name), true);
}

SceneOperation Unload(std::string name) {
    return Ask(std::move(name), false);
}

bool IsLoaded(std::string_view name) {
    const auto isItsUnload = [&](const Request& request) { return !request.isLoad && request.name == name; };
    return Root(name) && std::ranges::none_of(Global<State>().requests, isItsUnload);
}

Ptr<SceneObject> Root(std::string_view name) {
    for (const auto& root : Global<State>().roots) {
        if (root && root->Name() == name) return root.Get();
    }
    return nullptr;
}

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const auto& root : Global<State>().roots) {
        if (root && IsLoaded(root->Name())) names.push_back(root->Name());
    }
    return names;
}

void RunNextOperation() {
    auto& requests = Global<State>().requests;
    // Requests are in order of frame, so if the first was made in this frame, the rest were too
    // and all wait.
    if (requests.empty() || requests.front().frame == Time::FrameCount()) return;
    // Moved out first, so the queue no longer holds it while component callbacks run.
    const Request request = std::move(requests.front());
    requests.pop_front();
    const bool succeeded = request.isLoad ? LoadNow(request.name) : UnloadNow(request.name);
    *request.status = succeeded ? Status::Succeeded : Status::Failed;
}

}  // namespace wf::Scenes
