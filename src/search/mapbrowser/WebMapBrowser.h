#pragma once
#include <QObject>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <memory>

#include "search/MapBrowser.h"
#include "search/mapbrowser/MapRequestRule.h"

class QWebEngineProfile;

namespace sb::mapbrowser {

// Lets the page load files of its own folder and the map tiles, nothing else, and names
// the program to the tile server as public tile servers ask.
class PageRequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    PageRequestFilter(const MapBrowserSettings& settings, QObject* parent);
    void SetPageFolder(const QString& folder) { rule_.SetPageFolder(folder); }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    MapRequestRule rule_;
    QByteArray referer_;
    QByteArray userAgent_;
};

// Keeps the view on the pages the program opens: links and scripts cannot navigate it.
class MapPage : public QWebEnginePage {
    Q_OBJECT
public:
    MapPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}
    void AllowNavigationTo(const QUrl& url) { allowed_ = url; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl allowed_;
};

class WebMapBrowser : public QWebEngineView, public MapBrowser {
    Q_OBJECT
public:
    WebMapBrowser(QWidget* parent, const MapBrowserSettings& settings);
    ~WebMapBrowser() override;

    QWidget* Widget() override { return this; }
    void Navigate(const QUrl& url) override;
    bool Busy() const override { return busy_; }
    void SetElementHtml(const QString& name, const QString& html) override;
    void ReadElementHtml(const QString& name,
                         std::function<void(std::optional<QString>)> done) override;

private:
    QWebEngineProfile* profile_;
    PageRequestFilter* filter_;
    MapPage* page_;
    void StartLoad(const QUrl& url);

    QUrl pending_;
    bool loading_ = false;
    bool busy_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class WebMapBrowserFactory : public QObject, public MapBrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SB_MAP_BROWSER_FACTORY_IID)
    Q_INTERFACES(sb::MapBrowserFactory)
public:
    MapBrowser* Create(QWidget* parent, const MapBrowserSettings& settings) override;
};

}  // namespace sb::mapbrowser
