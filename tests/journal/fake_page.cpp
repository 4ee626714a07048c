#include "journal/fake_page.h"

namespace wf {

WF_COMPONENT(FakePageView);

}  // namespace wf
