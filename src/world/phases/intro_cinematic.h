#pragma once

#include <string_view>

namespace wf {

/// The intro's area in the scene of a new game. The end of the intro's sequence finds it by this id.
inline constexpr std::string_view kIntroAreaId = "03652000-b8af-489f-9be5-6f7531508d05";

}  // namespace wf
