#pragma once
#include <QString>
#include <QUrl>
#include <QtPlugin>
#include <functional>
#include <optional>

class QWidget;

namespace sb {

// What the browser takes from the program: the tile server it may use, how it names itself
// there (public tile servers refuse anonymous clients) and where it keeps its HTTP cache.
struct MapBrowserSettings {
    QString tileUrl;      // the tile address template, as the page uses it
    QString referer;      // the program's web site
    QString userAgent;    // "StormbellAlerts/<version> (+<site>)"
    QString cacheFolder;  // the disk cache of fetched tiles
};

// The embedded browser of the search dialog. The implementation lives in a plugin, loaded
// by the search process (sbmap) alone: the tray program never loads the web engine.
class MapBrowser {
public:
    virtual ~MapBrowser() = default;
    virtual QWidget* Widget() = 0;
    // Opens a local page or "about:blank"; the page may load only its own folder's files
    // and the map tiles.
    virtual void Navigate(const QUrl& url) = 0;
    // True from Navigate until the page has finished loading.
    virtual bool Busy() const = 0;
    // Sets the inner HTML of the element with that id or name, if the page has one.
    virtual void SetElementHtml(const QString& name, const QString& html) = 0;
    // Answers later with the inner HTML of the element with that id or name, or nullopt when
    // the page has none. Never called after the browser is gone.
    virtual void ReadElementHtml(const QString& name,
                                 std::function<void(std::optional<QString>)> done) = 0;
};

class MapBrowserFactory {
public:
    virtual ~MapBrowserFactory() = default;
    // A new browser whose widget is a child of `parent` and is deleted with it.
    virtual MapBrowser* Create(QWidget* parent, const MapBrowserSettings& settings) = 0;
};

}  // namespace sb

#define SB_MAP_BROWSER_FACTORY_IID "example.brightfold.StormbellAlerts.MapBrowserFactory/2.0"
Q_DECLARE_INTERFACE(sb::MapBrowserFactory, SB_MAP_BROWSER_FACTORY_IID)
