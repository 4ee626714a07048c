/*
 * Checks how XML templates become objects: parameters, styles, overrides, slots, repeats, links by
 * name, error reports and the expressions in braces. Sample offers settings of several kinds, and
 * its Describe ties the attribute names to its fields. Build stores the text as Subject.xml and
 * instantiates it, after which a test reads the resulting fields or takes the reported errors.
 * Errors carry the file and line, so the line breaks inside the XML strings matter.
 */
#include "engine/scene/template.h"

#include "engine/core/expression.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The values have a gap, so a name cannot be matched by its position in the list.
WF_ENUM(Finish, Matt, Gloss = 5, Chalk);

class Sample : public Component {
public:
    // An entry of a list setting, written as an <Item> below <stops> and described in the same way
    // as a component.
    struct Stop {
        int At = 0;
        Handle<Sample> Next;

        void Describe(Fields& f) {
            f("at", At);
            f("next", Next);
        }
    };

    float Width = 0;
    Color Tint;
    Finish Coat = Finish::Matt;
    Handle<SceneObject> Target;
    Asset<Template> Spare;
    std::vector<Stop> Stops;

    void Describe(Fields& f) override {
        f("width", Width);
        f("tint", Tint);
        f("coat", Coat);
        f("target", Target);
        f("spare", Spare);
        f("stops", Stops);
    }
};
WF_COMPONENT(Sample);

class TemplateTest : public EngineTest {
public:
    // Returns the pointer unchecked, since XML that cannot be parsed yields an empty one.
    Ptr<SceneObject> Build(std::string xml) {
        Resources::Provide("Subject.xml", std::move(xml));
        return Instantiate("Subject");
    }
};

TEST_F(TemplateTest, UsePassesParametersOverridesSettingsAndFillsTheSlot) {
    Resources::Provide("Styles/Test.xml", R"(<Styles><Value name='testRed' value='#ff0000'/>
        <Style name='testLoud' tint='testRed' coat='Chalk' width='9'/></Styles>)");
    // These attributes are defaults. With floors passed as 2, height becomes 2 * 3 = 6; the shared
    // season replaces 'none', so the garden with the slot is built.
    Resources::Provide("House.xml", R"(<Template floors='1' height='{floors * 3}' aim='' season='none'>
        <Object name='House'><Sample style='testLoud' width='{height}' target='{aim}'/>
            <Repeat count='{floors}' index='floor'><Object name='Floor{floor}' position='0 {floor * 3} 0'/></Repeat>
            <If test="{season == 'spring'}"><Object name='Garden'><Slot/></Object></If>
        </Object></Template>)");
    // '#Moon' is named before the object appears, so links have to be resolved once the tree
    // stands.
    const auto root = Build(R"(<Object><Share season='spring'/>
        <Use template='House' name='Bakery' floors='2' aim='#Moon' position='4 0 0'>
            <Sample coat='Gloss'><stops><Item at='1' next='#Bakery'/><Item at='2'/></stops></Sample>
            <Override object='Floor1' active='false'/>
            <Object name='Bench'/>
        </Use>
        <Object name='Moon'/></Object>)");

    const Sample& sample = *root->Find("Bakery")->GetComponent<Sample>();
    // The component's own width beats the 9 from its style.
    EXPECT_EQ(sample.Width, 6);
    EXPECT_EQ(sample.Tint, (Color{1, 0, 0, 1}));
    // The style says Chalk, and the <Sample> inside <Use> overrides it.
    EXPECT_EQ(sample.Coat, Finish::Gloss);
    EXPECT_EQ(sample.Target, root->Find("Moon").Get());
    ASSERT_EQ(sample.Stops.size(), 2u);
    // The link names an object, but the field wants a Sample, so it gets the one on that object.
    EXPECT_EQ(sample.Stops[0].Next, &sample);
    // The second floor has index 1: (0, 1 * 3, 0) plus the house's (4, 0, 0).
    EXPECT_EQ(root->Find("Floor1")->Position(), Vec3(4, 3, 0));
    EXPECT_FALSE(root->Find("Floor1")->IsActiveSelf());
    EXPECT_EQ(root->Find("Bench")->Parent()->Name(), "Garden");
}

TEST_F(TemplateTest, ARepeatedNameMeansTheNearestRelative) {
    const auto root = Build(R"(<Object><Repeat count='2'>
        <Object name='Row'><Sample target='#Label'/><Object name='Label'/></Object></Repeat></Object>)");
    // Both rows hold a Label, yet the link is not ambiguous: the one below the Sample's own object
    // is nearer than the other row's. Two equally near ones are an error, as the Twin case below
    // shows.
    EXPECT_EQ(root->Child(1).GetComponent<Sample>()->Target, &root->Child(1).Child(0));
}

TEST_F(TemplateTest, EachFaultIsOneMessageWithFileAndLineAndTheRestIsBuilt) {
    // The faulty XML and a part of the message it must cause. The case that uses 'Subject' names
    // the very text being built, and so contains itself.
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense/>", "unknown component <Nonsense>"},
        {"<Sample height='1'/>", "no setting 'height'"},
        {"<Object colour='1'/>", "no setting 'colour'"},
        {"<Sample width='wide'/>", "is no float"},
        {"<Sample coat='Rough'/>", "is no Finish"},
        {"<Sample target='#Nobody'/>", "no object '#Nobody'"},
        {"<Sample target='#Twin'/><Object name='Twin'/><Object name='Twin'/>", "more than one"},
        {"<Sample><stops><Item next='#Last'/></stops></Sample>", "has no Sample"},
        {"<Sample spare='No/Such'/>", "No/Such"},
        {"<Sample style='nameless'/>", "unknown style"},
        {"<Sample width='{1 + gone}'/>", "unknown variable 'gone'"},
        {"<Use template='No/Such'/>", "no template 'No/Such'"},
        {"<Use template='Subject'/>", "without end"},
        {"<Repeat count='1e9'/>", "at most"},
    };
    for (const auto& [line, message] : cases) {
        // The fault sits on the second line, hence the prefix ':2:'. The object after it shows
        // that building went on.
        const auto root = Build(fmt::format("<Object>\n{}\n<Object name='Last'/></Object>", line));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Subject.xml:2: "), HasSubstr(message)))) << line;
        EXPECT_TRUE(root->Find("Last")) << line;
    }

    // Mismatched tags spoil the whole document, so here nothing is built.
    EXPECT_FALSE(Build("<Object>\n\n<Sample></Object>"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Subject.xml:3: ")));

    // Built again and again, a faulty template says so once.
    Resources::Provide("Subject.xml", "<Object><Sample width='wider'/></Object>");
    // The fault is met three times but reported once.
    for (int i = 0; i < 3; ++i) Instantiate("Subject");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is no float")));
}

TEST_F(TemplateTest, Expressions) {
    const std::string three = "3";
    // Variables are text, so '3' has to be read as a number in sums. Null marks an unknown name.
    const VariableLookup lookup = [&](std::string_view name) { return name == "n" ? &three : nullptr; };
    // Subtraction runs from the left: 10 - 4 - 3 = 3. The remainder is not negative as in C++: -1
    // % 3 gives 2. An index in pick wraps round, so 4 of three choices is 1 and -1 of two is 1,
    // both 'b'. A fifth of 255 is 51, hex 33. A doubled brace stands for a literal one.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * n} {(1 + 2) * n} {10 - 4 - n}", "7 9 3"},
        {"{-1 % n} {-(n - 3)}", "2 0"},
        {"{n > 2 and not n == 4 ? 'yes' : 'no'}", "yes"},
        {"{pick(4, 'a', 'b', 'c')}{pick(-1, 'a', 'b')}", "bb"},
        {"{guid('Park', 'Pavilion')}", "4c20cffb-899a-79e1-b1ce-8a235c67624a"},
        {"{mix(#000000, #ff0000, 0.2)} {fade(#ffffff, 0)}", "#330000 #FFFFFF00"},
        {"{{0} of {max(n, 5)}", "{0} of 5"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ExpandExpressions(text, lookup), expected);
    // An unclosed brace, a missing operand, an unclosed quote, one argument too many and
    // arithmetic on text.
    for (const char* broken : {"{", "{1 +}", "{'open}", "{sin(1, 2)}", "{'a' * 2}"}) {
        EXPECT_THROW(ExpandExpressions(broken, lookup), ContentError) << broken;
    }
}

}  // namespace
}  // namespace wf
