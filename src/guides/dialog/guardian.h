#pragma once

#include <optional>
#include <string>

#include "framework/core/view.h"

namespace wf {

/// What dialogs need of a guardian. That of the current area is in the `Ref<IGuardian>` labelled `OfCurrentArea`.
class IGuardian : public virtual IView {
public:
    /// What it would say now; none when no node's conditions hold.
    virtual std::optional<std::string> DialogKey() = 0;
    /// The text of its `ObjectId`.
    virtual std::string Id() const = 0;
    /// Where its greeting floats.
    virtual SceneObject& GetPromptLocation() const = 0;
};

}  // namespace wf
