/*
 * Lists stencils and stickers from a hand-made save and checks their order, their flags and what
 * becomes of saved names that have no picture. The lists put free shapes first, so the tests skip
 * those and look at what follows.
 */
#include "graffiti/shapes/shape_catalogue.h"

#include "gamedata/save/game_state_model.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using ShapeCatalogueTest = EngineTest;

bool IsFree(const CatalogueShape& shape) {
    return shape.Path.find("/Free") != std::string::npos;
}

TEST_F(ShapeCatalogueTest, ListsFreeThenOwnThenLockedStencilsAndCleansTheSave) {
    GameStateModel gameState;
    // The second tree is a duplicate with another flag, and Gone has no picture. Both must vanish
    // from the save, and the first tree's flag is the one that counts.
    gameState.UnlockedStencils = {{"tree", true}, {"Gone"}, {"Fox"}, {"tree", false}};
    const std::vector<CatalogueShape> shapes = ListStencils(gameState);

    const auto own = std::ranges::find_if_not(shapes, IsFree);
    // More than two, so that at least one locked shape is left; the check on the rest would pass
    // on an empty range.
    ASSERT_GT(shapes.end() - own, 2);
    EXPECT_THAT(own[0], FieldsAre("StencilShapes/LockedShapes/tree", false, false));
    EXPECT_THAT(own[1], FieldsAre("StencilShapes/LockedShapes/Fox", false, true));
    EXPECT_TRUE(std::all_of(own + 2, shapes.end(), [](const CatalogueShape& shape) { return shape.IsLocked; }));
    EXPECT_THAT(gameState.UnlockedStencils, ElementsAre(Field(&UnlockableStencilModel::StencilName, "tree"),
                                                        Field(&UnlockableStencilModel::StencilName, "Fox")));

    GameStateModel newGame;
    // Unlocking moves a shape from one group to another and neither adds nor removes any.
    EXPECT_EQ(ListStencils(newGame).size(), shapes.size());
}

TEST_F(ShapeCatalogueTest, FindsMissionStickersAndWarnsOfOnesWithoutAPicture) {
    GameStateModel gameState;
    gameState.UnlockedStickers = {{"Gone"}, {"Medal"}};
    const std::vector<CatalogueShape> shapes = ListStickers(gameState);

    EXPECT_THAT(*std::ranges::find_if_not(shapes, IsFree),
                FieldsAre("Stickers/MissionRewardStickers/Medal", false, true));
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre("Could not find sprite for unlocked sticker Gone"));
}

}  // namespace
}  // namespace wf
