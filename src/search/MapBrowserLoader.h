#pragma once
#include <QString>

#include "search/MapBrowser.h"

namespace sb::search {

// <program folder>/plugins/libsbmapbrowser.so
QString MapBrowserPluginPath(const QString& programFolder);

// Loads the map browser plugin (once per process; later calls return the same factory).
// nullptr when it is missing or cannot be loaded: the dialog then works without a map.
MapBrowserFactory* LoadMapBrowserFactory(const QString& programFolder);

}  // namespace sb::search
