#include "framework/helpers/condition.h"

#include "engine/core/log.h"

namespace wf {
namespace {

bool Holds(const Handle<Condition>& condition) {
    if (condition) return condition->Check();
    Log::Error("Can't check a condition that is missing.");
    return true;
}

}  // namespace

WF_COMPONENT(ConditionContainer);

bool ConditionContainer::Check() {
    checkedConditions = static_cast<int>(std::ranges::count_if(conditions, Holds));
    return checkedConditions == Count();
}

bool ConditionContainer::Valid() const {
    return std::ranges::all_of(conditions, [](const auto& condition) { return condition && condition->Valid(); });
}

void ConditionContainer::Describe(Fields& f) {
    f("conditions", conditions);
}

void ConditionHelper::KeyConditionsNode::Describe(Fields& f) {
    f("key", Key);
    f("conditions", Conditions);
}

bool ConditionHelper::AllHold(const std::vector<Handle<Condition>>& conditions) {
    return std::ranges::all_of(conditions, Holds);
}

std::optional<std::string> ConditionHelper::GetConditionKey(const std::vector<KeyConditionsNode>& keyConditionsNodes) {
    std::optional<std::string> key;
    for (const KeyConditionsNode& node : keyConditionsNodes) {
        if (AllHold(node.Conditions)) key = node.Key;
    }
    return key;
}

}  // namespace wf
