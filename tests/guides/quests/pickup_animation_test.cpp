#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"
#include "guides/quests/quest_pickup_animation.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum QuestItem;

/// A key of three parts, each flying in from one metre above its place; the poster has no animation.
class PickupAnimationTest : public EngineTest {
public:
    PickupAnimationTest() {
        std::string parts;
        for (int part = 1; part <= 3; ++part) {
            parts += fmt::format(R"(<Object name='Part{0}'>
                <KeyPartPickupAnimation item='Community_Key_Part_{0}' startPosition='#Part{0}/Start' visual='#Part{0}/Visual'/>
                <Object name='Start' position='{0} 1 0'/><Object name='Visual' position='{0} 0 0'/></Object>)",
                                 part);
        }
        Resources::Provide(
            "Test/Key.xml",
            "<Object name='Key'><KeyPickupAnimation partAnimations='#Part1 #Part2 #Part3'/>" + parts + "</Object>");
        view = Build(R"(<Object><QuestItemPickupAnimationView><animations>
            <Item item='Community_Key_Part_1' animation='Test/Key'/><Item item='Community_Key_Part_2' animation='Test/Key'/>
            <Item item='Community_Key_Part_3' animation='Test/Key'/><Item item='Community_Key_Part_4' animation='Test/Key'/>
            </animations></QuestItemPickupAnimationView></Object>)")
                   .GetComponent<QuestItemPickupAnimationView>()
                   .Get();
        view->OnAnimationCompletedSignal.AddListener(this, [this] { ++completions; });
    }

    SceneObject& Part(int part) const { return *view->Object().Find(fmt::format("Key/Part{}", part)); }
    SceneObject& Visual(int part) const { return *Part(part).Find("Visual"); }

    QuestItemPickupAnimationView* view = nullptr;
    int completions = 0;
};

TEST_F(PickupAnimationTest, HeldPartsDropIntoPlaceAndTheNewOneBouncesHomeBeforeTheKeyShrinks) {
    EXPECT_TRUE(view->HasAnimation(Community_Key_Part_3));
    EXPECT_FALSE(view->HasAnimation(Community_Poster));
    view->Animate(Community_Key_Part_2, {Community_Key_Part_1, Community_Key_Part_2});
    StepSeconds(0.1);
    EXPECT_FALSE(Part(3).IsActiveSelf()) << "not held";
    EXPECT_THAT(Visual(2).LocalPosition(), IsNear(Vec3(2, 1, 0))) << "waits at its start";
    EXPECT_EQ(Visual(2).LocalScale(), Vec3(0));

    StepSeconds(0.5);
    EXPECT_THAT(Visual(1).LocalPosition(), IsNear(Vec3(1, 0, 0))) << "the held part is in place already";
    // The new part, second in the list, starts to fly at 1.5 s and lands at 2.25 s; the key shrinks a second later.
    StepSeconds(1.7);
    EXPECT_EQ(completions, 0);
    EXPECT_THAT(Visual(2).LocalPosition(), IsNear(Vec3(2, 0, 0)));
    EXPECT_EQ(Visual(2).LocalScale(), Vec3(1));
    StepSeconds(1.2);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(view->Object().Find("Key")->LocalScale(), Vec3(0));
}

TEST_F(PickupAnimationTest, WhatCannotBeShownEndsAtOnce) {
    // The poster has no animation at all; the fourth part is mapped to a key that lacks it, which would never end.
    view->Animate(Community_Poster, {Community_Poster});
    EXPECT_EQ(completions, 1);
    view->Animate(Community_Key_Part_4, {Community_Key_Part_4});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no part for Community_Key_Part_4")));
    StepSeconds(1.4);
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace wf
