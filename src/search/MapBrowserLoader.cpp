#include "search/MapBrowserLoader.h"

#include <QPluginLoader>
#include <QStandardPaths>

#include "config/BuildConfig.h"

namespace sb::search {

MapBrowserSettings MapBrowserSettingsFor(const AddressSettings& addresses) {
    MapBrowserSettings settings;
    settings.tileUrl = addresses.mapTileUrl;
    settings.referer = addresses.makerSiteUrl;
    // Without a site of the maker the tile server is told the program and version only.
    const QString program =
        QStringLiteral("StormbellAlerts/") + QString::fromLatin1(build::kVersion);
    settings.userAgent = addresses.makerSiteUrl.isEmpty()
                             ? program
                             : program + QStringLiteral(" (+") + addresses.makerSiteUrl + u')';
    settings.cacheFolder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/StormbellAlerts/map");
    return settings;
}

QString MapBrowserPluginPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/plugins/libsbmapbrowser.so");
}

MapBrowserFactory* LoadMapBrowserFactory(const QString& programFolder) {
    // The loader may go: the library stays loaded and its instance is shared until exit.
    QPluginLoader loader(MapBrowserPluginPath(programFolder));
    // A null instance and a plugin with another interface both end as nullptr here.
    auto* factory = qobject_cast<MapBrowserFactory*>(loader.instance());
    if (factory == nullptr)
        qWarning("Stormbell Alerts: no map browser: %s", qUtf8Printable(loader.errorString()));
    return factory;
}

}  // namespace sb::search
