#include "search/MapBrowserLoader.h"

#include <QPluginLoader>

namespace sb::search {

QString MapBrowserPluginPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/plugins/libsbmapbrowser.so");
}

MapBrowserFactory* LoadMapBrowserFactory(const QString& programFolder) {
    // The loader may go: the library stays loaded and its instance is shared until exit.
    QPluginLoader loader(MapBrowserPluginPath(programFolder));
    auto* factory = qobject_cast<MapBrowserFactory*>(loader.instance());
    if (factory == nullptr)
        qWarning("Stormbell Alerts: no map browser: %s", qUtf8Printable(loader.errorString()));
    return factory;
}

}  // namespace sb::search
