#pragma once

#include <string>

#include "framework/core/command.h"
#include "framework/core/view.h"
#include "gamedata/records/condition_types.h"
#include "world/actors/trigger_signals.h"

// Collected pages change the city: a trigger fires its key for one page, or once enough pages are collected.
namespace wf {

class IPage;
struct GameStateModel;

/// Dispatched by a page trigger; the root passes it on to every actor.
class TriggerPageEvent : public TriggerEvent {};

/// Every page trigger of the loaded scenes is in `Refs<IPageTrigger>`.
class IPageTrigger : public virtual IView {
public:
    /// When not empty, the trigger fires for this page alone and nothing else is asked.
    virtual const std::string& PageKey() const = 0;
    /// Otherwise it fires on every page collected while the count is at least this.
    virtual int Amount() const = 0;
    virtual ConditionBlockType Block() const = 0;
    /// `Any` counts the whole journal, whatever the block.
    virtual ConditionPhaseType Phase() const = 0;
    virtual void Dispatch() = 0;
};

class PageTriggerView : public View, public IPageTrigger {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    const std::string& PageKey() const override { return pageKey; }
    int Amount() const override { return amount; }
    ConditionBlockType Block() const override { return blockType; }
    ConditionPhaseType Phase() const override { return phaseType; }
    void Dispatch() override { triggerPageEvent->Dispatch(triggerKey); }

private:
    Inject<Refs<IPageTrigger>> pageTriggerRefs{this, "pageTriggerRefs"};
    Inject<TriggerPageEvent> triggerPageEvent{this, "triggerPageEvent"};

    std::string pageKey;
    int amount = 0;
    ConditionBlockType blockType = ConditionBlockType::Any;
    ConditionPhaseType phaseType = ConditionPhaseType::Any;
    std::string triggerKey;
};

/// Fires the triggers that the collected page satisfies, in the order they registered. Counts never fall, so a count
/// trigger fires again on every later page; an actor that must act once keeps that itself. Nothing fires at load.
class DispatchPageTriggerCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Refs<IPageTrigger>> pageTriggerRefs{this, "pageTriggerRefs"};
    InjectParameter<Handle<IPage>> collectedPage{this, "collectedPage"};

    void Execute() override;
};

}  // namespace wf
