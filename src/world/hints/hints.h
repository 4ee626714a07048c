#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/helpers/condition.h"
#include "framework/ui/ui_view.h"
#include "gamedata/libraries/dialog_key_reference.h"

// What the game says to a player who stands still, or who pushes against an obstructed way.
namespace wf {

class IArea;

/// The text is the first sentence of its dialog. Of a list of nodes the last whose conditions all hold gives the
/// dialog, and the first with that dialog is chosen.
struct HintNode {
    DialogKeyReference Dialog;
    std::vector<Handle<Condition>> Conditions;

    void Describe(Fields& f);
};

struct ObstructionHintNode : HintNode {};

struct IdleHintNode : HintNode {
    /// It comes back after it was tapped away.
    bool Repeating = false;
    /// Seconds.
    float SpawnTime = 5;
    /// What the hint names, if it names a thing: it waits until that is on screen.
    Handle<SceneObject> Subject;

    void Describe(Fields& f);
};

// Each idle state has its own pair.
struct IdleHintStatus {
    std::optional<IdleHintNode> Node;
};

struct ObstructionHintStatus {
    std::optional<ObstructionHintNode> Node;
};

class IIdleHint : public virtual IView {
public:
    virtual std::optional<IdleHintNode> GetConditionalIdleHintNode() const = 0;
};

/// Silences the block's hint in its area, even when it has nothing to say itself.
class IAreaIdleHint : public virtual IIdleHint {
public:
    virtual bool IsInArea(const IArea* area) const = 0;
};

class IBlockIdleHint : public virtual IIdleHint {
public:
    virtual bool IsExceptionArea(const IArea* area) const = 0;
};

class IAreaObstructionHint : public virtual IView {
public:
    virtual bool IsInArea(const IArea* area) const = 0;
    virtual std::optional<ObstructionHintNode> GetConditionalObstructionHintNode() const = 0;
};

class IIdleHintUI : public virtual IUIView {};

class SpawnIdleHintOverTimeEvent : public Signal<> {};
/// The box has begun to close.
class IdleHintUIDestroyedEvent : public Signal<> {};
class UpdateObstructionHintEvent : public Signal<> {};

}  // namespace wf
