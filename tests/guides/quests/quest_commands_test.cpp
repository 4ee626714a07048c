/*
 * Runs UpdateQuestItemsCommand once over three hand-made quest items, one of which destroys
 * another in the middle of the pass. QuestRoot binds the item list, the game state and the block
 * status, and ties the command to RefreshEvent, so that a single Dispatch is one whole refresh.
 * The items count their Show and Hide calls, and the test reads the outcome from those counters.
 */
#include "guides/quests/quest_commands.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "guides/quests/quest_item.h"
#include "support/engine_test.h"
#include "world/areas/area_statuses.h"

namespace wf {
namespace {

class RefreshEvent : public Signal<> {};

class QuestRoot : public Context {
    void SetBindings() override {
        Context::SetBindings();
        Bind<Refs<IQuestItem>>();
        Bind<Ref<GameStateModel>>();
        Bind<BlockStatus>();
        Bind<RefreshEvent>();
        On<RefreshEvent>().Do<UpdateQuestItemsCommand>();
    }
};

/// Counts what it is asked; hiding it may take another item away, as a trigger that unloads a scene would.
class CountingItem : public View, public IQuestItem {
public:
    std::string QuestItemKey() override { return ""; }
    QuestItem QuestItemType() const override { return type; }
    bool IsActive() const override { return false; }
    ConditionBlockType BlockType() const override { return ConditionBlockType::Any; }
    QuestItem AdditionalItemGiven() const override { return QuestItem::None; }
    void GrabAttention() override {}
    void Show() override { ++shown; }
    void Hide() override {
        ++hidden;
        if (takenAway) takenAway->Destroy();
    }
    Ptr<SceneObject> GetLookAtLocation() const override { return nullptr; }
    bool IsInArea(const IArea*) const override { return true; }

    QuestItem type = QuestItem::Community_Poster;
    Handle<CountingItem> takenAway;
    int shown = 0, hidden = 0;
};

TEST_F(EngineTest, RefreshingQuestItemsWalksACopyOfThemWhileOneTakesAnotherAway) {
    const auto root = std::make_shared<QuestRoot>();
    root->Initialize(false);
    auto gameState = std::make_shared<GameStateModel>();
    gameState->Inventory.AddQuestItem(QuestItem::Community_Poster);
    root->Resolve<Ref<GameStateModel>>()->Set(gameState);

    Refs<IQuestItem>& items = *root->Resolve<Refs<IQuestItem>>();
    CountingItem* made[3];
    for (CountingItem*& item : made) {
        item = &root->InstantiateView<CountingItem>();
        items.Add(item);
    }
    // Only the poster is held, so made[0] is due to be hidden, while the other two are of a kind
    // not held and would both be shown if nothing interfered.
    made[1]->type = made[2]->type = QuestItem::Community_Key_Part_1;
    made[0]->takenAway = made[1];

    root->Resolve<RefreshEvent>()->Dispatch();
    EXPECT_EQ(made[0]->hidden, 1);
    EXPECT_EQ(made[1]->shown + made[1]->hidden, 0) << "it is on its way out";
    EXPECT_EQ(made[2]->shown, 1) << "the one after it is still reached";
    // The list is counted after a step: made[1] has then left it, although the test never removes
    // it from the list itself.
    Step();
    EXPECT_EQ(items.Count(), 2);
}

}  // namespace
}  // namespace wf
