#pragma once
#include "program/Program.h"
#include "search/StationSearchHost.h"

namespace sb {

// Shows the station search over the host; returns when it has closed.
void OpenStationSearch(const Program& program, StationSearchHost& host);

}  // namespace sb
