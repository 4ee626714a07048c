#pragma once

#include "framework/core/view.h"

namespace wf {

class IContainer {
public:
    /// The child keeps its local placement.
    virtual void AddChild(SceneObject& child) = 0;

protected:
    ~IContainer() = default;
};

/// Takes objects as its last children, and shows a placeholder child while it has no other.
class ContainerView : public View, public virtual IContainer {
public:
    void Describe(Fields& f) override;

    void AddChild(SceneObject& child) override { child.SetParent(&Object()); }

protected:
    void OnLoaded() override { ShowPlaceholder(); }
    void OnChildrenChanged() override { ShowPlaceholder(); }

private:
    void ShowPlaceholder();

    Handle<SceneObject> placeholderElement;
};

}  // namespace wf
