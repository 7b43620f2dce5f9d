#pragma once
#include <QString>

#include "search/MapBrowser.h"
#include "settings/AddressSettings.h"

namespace sb::search {

// The browser's settings from the program's addresses: the tile template, the program's
// site as the referrer and in the User-Agent, and the cache under
// $XDG_CACHE_HOME/StormbellAlerts/map.
MapBrowserSettings MapBrowserSettingsFor(const AddressSettings& addresses);

// <program folder>/plugins/libsbmapbrowser.so
QString MapBrowserPluginPath(const QString& programFolder);

// Loads the map browser plugin (once per process; later calls return the same factory).
// nullptr when it is missing or cannot be loaded: the dialog then works without a map.
MapBrowserFactory* LoadMapBrowserFactory(const QString& programFolder);

}  // namespace sb::search
