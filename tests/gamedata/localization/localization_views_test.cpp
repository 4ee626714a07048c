/*
 * Tests the view that writes a localized text into the Text beside it, and the hook that swaps
 * fonts by language. Show loads a language, adds a text of its own to the model and instantiates a
 * small template; the tests then work on the view or its scene object.
 */
#include "gamedata/localization/localization_views.h"

#include "engine/core/global.h"
#include "engine/core/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_hooks.h"
#include "gamedata/game_data_test.h"
#include "gamedata/localization/localization_commands.h"
#include "gamedata/localization/localization_model.h"

namespace wf {
namespace {

class LocalizationViewsTest : public GameDataTest {
public:
    TextLocalizationView& Show(std::string_view language) {
        Languages::SetOverrideLanguage(language);
        Run<SetLanguageStatusCommand>();
        Run<LoadLocalizationCommand>();
        // Added after loading, so that the entry goes into the model the view will read. The
        // double backslash leaves a literal \n in the text, which the view has to turn into a line
        // break. The empty Hinglish text falls back to English.
        Holder<LocalizationModel>().Get()->LocalizationMaps.push_back(
            {"greeting", {{"English", "Hi {name}\\n{name}!"}, {"Hinglish", ""}}});
        Resources::Provide("Greeting.xml", R"(<Rect name="Greeting"><Text/><TextLocalizationView key="greeting"/>
            <Rect name="Hidden" active="false"><Text/></Rect><Rect name="Logo"><Text/><StaticFont/></Rect></Rect>)");
        return *root->InstantiateView<TextLocalizationView>(*Resources::Load<Template>("Greeting"));
    }
};

TEST_F(LocalizationViewsTest, APlaceholderCanBeFilledAgain) {
    TextLocalizationView& view = Show("English");
    view.SetDynamic("{name}", "Robin");
    // The second value replaces "Robin", so filling must start from the original text. The value
    // contains the placeholder itself and is still put in just once at each place.
    view.SetDynamic("{name}", "{name}s");
    EXPECT_EQ(view.GetComponent<Text>()->GetText(), "Hi {name}s\n{name}s!");
    view.SetKey("cancel");
    EXPECT_EQ(view.GetComponent<Text>()->GetText(), "Cancel");
}

TEST_F(LocalizationViewsTest, OnlyHinglishSwapsFontsAndItSparesStaticOnes) {
    const auto hinglishFont = Resources::Load<Font>("Fonts/Hinglish");
    for (const std::string_view language : {"English", "Hinglish"}) {
        SceneObject& object = Show(language).Object();
        Global<UIHooks>().ReplaceFonts(object);
        // The inactive child must be reached as well: its font equals the Hinglish one exactly in
        // the Hinglish round. The logo carries a StaticFont and keeps its own font in both.
        EXPECT_EQ(object.Find("Hidden")->GetComponent<Text>()->GetFont() == hinglishFont, language == "Hinglish");
        EXPECT_NE(object.Find("Logo")->GetComponent<Text>()->GetFont(), hinglishFont);
    }
}

}  // namespace
}  // namespace wf
