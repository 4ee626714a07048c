#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/view.h"

namespace wf {

/// One yes-or-no question about the game, placed in content. It is a view, so it is injected.
class Condition : public View {
public:
    virtual bool Check() = 0;
    /// False when its settings are incomplete.
    virtual bool Valid() const { return true; }
};

/// Holds when all its conditions do, and when it has none.
class ConditionContainer : public Condition {
public:
    /// Asks every condition, so that `Current` can tell how many hold.
    bool Check() override;
    bool Valid() const override;

    int Count() const { return static_cast<int>(conditions.size()); }
    int Current() const { return checkedConditions; }
    const std::vector<Handle<Condition>>& Conditions() const { return conditions; }

    void Describe(Fields& f) override;

private:
    std::vector<Handle<Condition>> conditions;
    int checkedConditions = 0;
};

namespace ConditionHelper {

struct KeyConditionsNode {
    std::string Key;
    std::vector<Handle<Condition>> Conditions;

    /// In content: `<Item key="…" conditions="#A #B"/>`.
    void Describe(Fields& f);
};

/// Stops at the first that fails. A condition that is missing is logged and skipped.
bool AllHold(const std::vector<Handle<Condition>>& conditions);

/// The key of the last node whose conditions all hold.
std::optional<std::string> GetConditionKey(const std::vector<KeyConditionsNode>& keyConditionsNodes);

}  // namespace ConditionHelper

}  // namespace wf
