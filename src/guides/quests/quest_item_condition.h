#pragma once

#include <string>

#include "framework/helpers/condition.h"
#include "gamedata/records/inventory_model.h"

namespace wf {

struct GameStateModel;

/// Compares how many of one quest item the player holds with an amount: at least that many, or exactly that many.
class QuestItemCondition : public Condition {
public:
    void Describe(Fields& f) override;
    bool Check() override;

    QuestItem Item() const { return item; }
    /// What condition lists call it, from its settings.
    std::string Label() const;
    void SetName();

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    int amountNeeded = 1;
    QuestItem item = QuestItem::Community_Poster;
    bool exactAmount = false;
};

}  // namespace wf
