/*
 * Loads a template with one named object per condition and checks each against a game state that
 * the tests fill step by step. Conditions on unlocked shapes also store which kind the drawer
 * shows, while those on art items ask whether an item has been used. The two kinds differ without
 * a game state: the first fails, the second holds.
 */
#include "engine/core/resources.h"
#include "engine/platform/preferences.h"
#include "engine/scene/template.h"
#include "framework/helpers/condition.h"
#include "gamedata/game_data_test.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

class ShapeConditionsTest : public GameDataTest {
public:
    ShapeConditionsTest() {
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        // Provided before it is loaded, and loaded by its name without the extension. Any and
        // NoPack leave out what the condition needs to know which item is meant.
        Resources::Provide("Gates.xml", R"(<Object><ConditionContainer/>
            <Object name="Stencils"><HasStencilsCondition/></Object>
            <Object name="Stickers"><HasStickersCondition/></Object>
            <Object name="Any"><UsedArtItemCondition/></Object>
            <Object name="NoPack"><UsedArtItemCondition artItemType="Color"/></Object>
            <Object name="Pack"><UsedArtItemCondition artItemType="Color" colorPack="3"/></Object>
            <Object name="Fox"><UsedArtItemCondition artItemType="Stencil" stencil="StencilShapes/LockedShapes/Fox"/></Object>
            <Object name="Star"><UsedArtItemCondition artItemType="Sticker" stencil="Stickers/LockedStickers/Sticker002"/></Object>
            </Object>)");
        gates = &root->InstantiateView<ConditionContainer>(*Resources::Load<Template>("Gates"))->Object();
    }

    Condition& Named(std::string_view name) { return *gates->Find(name)->GetComponent<Condition>(); }
    GameStateModel& State() { return *Holder<GameStateModel>().Get(); }
    // The default of -1 tells a value never stored from 0 for stencils and 1 for stickers.
    static int StickersShowing() { return Preferences::GetInt("_guest_StickersShowing", -1); }

    Handle<SceneObject> gates;
};

TEST_F(ShapeConditionsTest, AnUnlockedShapeHoldsAndOpensTheDrawerOnItsKind) {
    EXPECT_FALSE(Named("Stencils").Check());
    EXPECT_FALSE(Named("Stickers").Check());
    EXPECT_EQ(StickersShowing(), -1) << "nothing is stored while nothing is unlocked";

    State().UnlockedStickers.push_back({"Sticker002"});
    EXPECT_TRUE(Named("Stickers").Check());
    EXPECT_EQ(StickersShowing(), 1);

    State().UnlockedStencils.push_back({"Fox"});
    EXPECT_TRUE(Named("Stencils").Check());
    // Both kinds are unlocked by now, and the condition checked last decides.
    EXPECT_EQ(StickersShowing(), 0);

    Holder<GameStateModel>().Set(nullptr);
    EXPECT_FALSE(Named("Stencils").Check());
}

TEST_F(ShapeConditionsTest, AnArtItemHoldsOnceUsedAndWhenNoneIsNamed) {
    struct Case {
        const char* name;
        bool valid, beforeUse;
    };
    // An incomplete condition reports itself invalid but still holds, so it blocks nothing. A
    // complete one fails until its item is used.
    for (const Case& each : {Case{"Any", false, true}, Case{"NoPack", false, true}, Case{"Pack", true, false},
                             Case{"Fox", true, false}, Case{"Star", true, false}}) {
        EXPECT_EQ(Named(each.name).Valid(), each.valid) << each.name;
        EXPECT_EQ(Named(each.name).Check(), each.beforeUse) << each.name;
    }

    // Items are saved by the last part of their path: StencilShapes/LockedShapes/Fox is matched by
    // Fox. The used sticker named Fox must satisfy neither the stencil Fox nor the sticker
    // Sticker002.
    State().UnlockedColorPacks = {{.Pack = 3}};
    State().UnlockedStencils = {{.StencilName = "Fox"}};
    State().UnlockedStickers = {{.StencilName = "Fox", .IsUsed = true}};
    EXPECT_FALSE(Named("Pack").Check()) << "unlocked, not yet used";
    EXPECT_FALSE(Named("Fox").Check());
    EXPECT_FALSE(Named("Star").Check()) << "a used sticker of another name";

    State().UnlockedColorPacks[0].IsUsed = true;
    State().UnlockedStencils[0].IsUsed = true;
    State().UnlockedStickers.push_back({.StencilName = "Sticker002", .IsUsed = true});
    for (const char* name : {"Pack", "Fox", "Star"}) EXPECT_TRUE(Named(name).Check()) << name;

    // The state is taken away after the items were used, so what holds here comes from the missing
    // state alone.
    Holder<GameStateModel>().Set(nullptr);
    EXPECT_TRUE(Named("Pack").Check()) << "no game yet";
}

}  // namespace
}  // namespace wf
