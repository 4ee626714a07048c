#include <gtest/gtest.h>

#include "phone/frame/phone_ui.h"

namespace wf {
namespace {

TEST(PhoneTitle, KeepsSixteenLettersAndCutsLongerOnesWithoutPartingAMark) {
    struct Case {
        std::string title;
        std::string shown;
    };
    const Case cases[] = {
        {"Fifteen letters", "Fifteen letters"},
        {"Sixteen letters!", "Sixteen letters!"},
        {"Twenty letters here!", "Twenty letters h.."},
        {"Fotos de la ciudad ñandú", "Fotos de la ciud.."},
        // The seventeenth code point of this Hindi title joins the sixteenth to the next letter, so the cut comes
        // before both.
        {"फ़ोटो हंट के दोस्तों की दुनिया", "फ़ोटो हंट के दो.."},
    };
    for (const Case& c : cases) EXPECT_EQ(PhoneTitleShownFor(c.title), c.shown) << c.title;
}

}  // namespace
}  // namespace wf
