#pragma once

#include "framework/core/signal.h"
#include "gamedata/records/journal_model.h"

namespace wf {

/// Opens the journal at that page. The inventory's journal button sends the table of contents.
class JournalPageButtonClickedEvent : public Signal<JournalModel::SpecialPage> {};

}  // namespace wf
