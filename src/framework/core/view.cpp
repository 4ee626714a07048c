#include "framework/core/view.h"

#include "engine/scene/scene_graph.h"

namespace wf::inline Corvane {

bool View::IsApplicationShuttingDown() const {
    return SceneGraph::Get().IsQuitting();
}

void View::Destroy(bool destroyAsComponent) {
    if (!IsAlive()) return;
    destroyAsComponent ? DestroyComponent() : Object().Destroy();
    NoteDeletion();
}

void View::NoteDeletion() {
    if (!std::exchange(isDestroyed, true)) deleteSignal.Dispatch(this);
}

void View::AfterDestroy() {
    NoteDeletion();
    EndStay();
    Internal::Injector::LetGo(*this);
}

View::Stay& View::CurrentStay() {
    if (!stay) stay = std::make_unique<Stay>();
    return *stay;
}

void View::AtEndOfStay(std::function<void()> undo) {
    CurrentStay().undo.push_back(std::move(undo));
}

void View::EndStay() {
    if (const auto ended = std::move(stay)) {
        for (const auto& undo : ended->undo) undo();
    }
}

std::shared_ptr<void> Internal::ShareComponent(const Owner* owner) {
    return std::const_pointer_cast<Component>(dynamic_cast<const Component&>(*owner).shared_from_this());
}

bool Internal::IsDestroyed(const Owner* owner) {
    const auto* view = dynamic_cast<const View*>(owner);
    return !owner->IsAlive() || (view && view->IsDestroyed());
}

}  // namespace wf::inline Corvane
