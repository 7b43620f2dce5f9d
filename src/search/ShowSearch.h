#pragma once
#include "program/Program.h"
#include "search/MapBrowser.h"
#include "search/StationSearchHost.h"

namespace sb {

// "&Add Station...": the station search in its own process (sbmap), so that the web
// engine's memory goes back when the search closes; returns when it has closed. The
// host's window takes no input meanwhile. When that process cannot start or fails, the
// search opens in this process without the map and says so.
void ShowStationSearch(const Program& program, StationSearchHost& host);

// A fresh StationSearchDialog shown modally over the host's window, with a map when `browsers` is
// given; returns when it has closed.
void ShowSearchDialog(const Program& program, StationSearchHost& host,
                      MapBrowserFactory* browsers = nullptr);

}  // namespace sb
