#pragma once
#include "program/Program.h"
#include "search/StationSearchHost.h"

namespace sb {

// "&Add Station...": shows a fresh frmSearch modally over the host's window and returns
// when it has closed. The map browser plugin is loaded the first time.
void ShowSearchDialog(const Program& program, StationSearchHost& host);

}  // namespace sb
