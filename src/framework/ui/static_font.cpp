#include "framework/ui/static_font.h"

namespace wf {

WF_COMPONENT(StaticFont);

}  // namespace wf
