#pragma once

#include "engine/core/enum.h"

namespace wf {

/// A table of the authoring spreadsheet, by the name under which it is requested.
WF_ENUM(DictionaryType, Game, Dialogs, Wisdoms, Pages, Credits, Exercises, Messaging, Quests);

}  // namespace wf
