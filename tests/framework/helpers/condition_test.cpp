/*
 * Checks how conditions combine and how a key is chosen from them, how objects claim and free an
 * id, and how times convert to whole seconds. The condition and id tests build their objects from
 * XML provided under the name Subject, while the time test runs without the engine fixture.
 */
#include "framework/helpers/condition.h"

#include "engine/scene/template.h"
#include "framework/helpers/object_id.h"
#include "framework/helpers/time_helpers.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FixedCondition : public Condition {
public:
    bool Check() override { return holds; }
    void Describe(Fields& f) override { f("holds", holds); }

private:
    bool holds = false;
};
WF_COMPONENT(FixedCondition);

using ConditionTest = EngineTest;

TEST_F(ConditionTest, AContainerCountsAllAndTheLastPassingKeyWins) {
    // The container names No first, so index 0 is the failing condition although its object stands
    // second in the XML.
    Resources::Provide("Subject.xml", R"(<Object><ConditionContainer conditions='#No #Yes'/>
        <Object name='Yes'><FixedCondition holds='true'/></Object><Object name='No'><FixedCondition/></Object></Object>)");
    ConditionContainer& container = *Instantiate("Subject")->GetComponent<ConditionContainer>();
    EXPECT_FALSE(container.Check());
    EXPECT_EQ(container.Current(), 1);

    const auto no = container.Conditions()[0], yes = container.Conditions()[1];
    // An empty list of conditions passes, so "always" qualifies too, but "later" passes after it
    // and replaces it. "fails" needs both and drops out.
    EXPECT_EQ(ConditionHelper::GetConditionKey({{"always", {}}, {"later", {yes}}, {"fails", {yes, no}}}), "later");
    EXPECT_EQ(ConditionHelper::GetConditionKey({{"fails", {no}}}), std::nullopt);
}

using ObjectIdTest = EngineTest;

TEST_F(ObjectIdTest, TheFirstHolderKeepsAnIdUntilItIsDestroyed) {
    Resources::Provide("Subject.xml", "<Object><ObjectId id='same'/></Object>");
    const auto first = Instantiate("Subject");
    // Destroying the object whose claim was refused must not free the id that the first one still
    // holds.
    Instantiate("Subject")->Destroy();
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is taken")));
    EXPECT_EQ(ObjectId::Find("same"), first.Get());

    first->Destroy();
    Step();
    EXPECT_FALSE(ObjectId::Find("same"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find ObjectId.\nsame"));
}

TEST(DateTimeHelperTest, RoundsHalvesToEvenAndReachesYearOne) {
    using std::chrono::milliseconds;
    EXPECT_EQ(DateTimeHelper::ToUnixTime(DateTime(milliseconds(500))), 0);
    EXPECT_EQ(DateTimeHelper::ToUnixTime(DateTime(milliseconds(1500))), 2);
    EXPECT_EQ(CivilTime::From(DateTimeHelper::FromUnixTime(INT64_MIN)), CivilTime{});
}

}  // namespace
}  // namespace wf
