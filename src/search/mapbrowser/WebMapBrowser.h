#pragma once
#include <QObject>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <memory>

#include "search/MapBrowser.h"

class QWebEngineProfile;

namespace sb::mapbrowser {

// Lets the page load files of its own folder and the map tiles, nothing else.
class PageRequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void SetPageFolder(const QString& folder) { pageFolder_ = folder; }
    bool Allows(const QUrl& url) const;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    QString pageFolder_;  // with a trailing "/"; empty until a page is opened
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
    explicit WebMapBrowser(QWidget* parent);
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
    MapBrowser* Create(QWidget* parent) override;
};

}  // namespace sb::mapbrowser
