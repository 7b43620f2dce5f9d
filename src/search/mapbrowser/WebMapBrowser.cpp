#include "WebMapBrowser.h"

#include <unistd.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QOpenGLContext>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <utility>

namespace sb::mapbrowser {
namespace {

// Enough for the tiles of many searches; the engine drops the oldest beyond it.
constexpr int kMaxCacheBytes = 50 * 1024 * 1024;
constexpr const char* kProfileName = "StormbellAlertsMap";

// Finds an element by id, else by name, as the page's collection of all elements would.
constexpr const char* kFindElement =
    "function sbFind(n){return "
    "document.getElementById(n)||document.getElementsByName(n)[0]||null;}";

// Script arguments travel as a JSON array, so no text can end the string it is in.
QString Arguments(const QJsonArray& values) {
    return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact));
}

// Chromium's sandbox refuses to start as root; an ordinary user keeps it.
void AllowRunningAsRoot() {
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// A named profile, so tiles fetched once come from the disk cache next time; it keeps no
// cookies, and its other storage lives beside the cache, which may be deleted at any time.
QWebEngineProfile* NewMapProfile(const QString& cacheFolder, QObject* parent) {
    auto* profile = new QWebEngineProfile(QString::fromLatin1(kProfileName), parent);
    profile->setCachePath(cacheFolder);
    profile->setPersistentStoragePath(cacheFolder + QStringLiteral("/storage"));
    profile->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    profile->setHttpCacheMaximumSize(kMaxCacheBytes);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    return profile;
}

}  // namespace

PageRequestFilter::PageRequestFilter(const MapBrowserSettings& settings, QObject* parent)
    : QWebEngineUrlRequestInterceptor(parent),
      rule_(settings.tileUrl),
      referer_(TileReferrer(settings.tileUrl, settings.referer).toUtf8()),
      userAgent_(settings.userAgent.toUtf8()) {}

void PageRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (rule_.IsTileRequest(info.requestUrl())) {
        // A file: page sends no referrer of its own, and public tile servers refuse
        // requests without one.
        if (!referer_.isEmpty()) info.setHttpHeader(QByteArrayLiteral("Referer"), referer_);
        info.setHttpHeader(QByteArrayLiteral("User-Agent"), userAgent_);
        return;
    }
    if (rule_.Allows(info.requestUrl())) return;
    if (qEnvironmentVariableIsSet("SB_MAP_DEBUG"))
        qWarning("map page: blocked %s", qUtf8Printable(info.requestUrl().toString()));
    info.block(true);
}

bool MapPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    return isMainFrame && url == allowed_;
}

WebMapBrowser::WebMapBrowser(QWidget* parent, const MapBrowserSettings& settings)
    : QWebEngineView(parent),
      profile_(NewMapProfile(settings.cacheFolder, this)),
      filter_(new PageRequestFilter(settings, profile_)),
      page_(new MapPage(profile_, this)) {
    setObjectName(QStringLiteral("mashupbrowserView"));
    profile_->setUrlRequestInterceptor(filter_);
    QWebEngineSettings* web = page_->settings();
    web->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    // Without it a file: page loads nothing remote, tiles included; the request filter and
    // the page's content policy keep it to the tile server.
    web->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    web->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    web->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    setPage(page_);
    setContextMenuPolicy(Qt::NoContextMenu);
    // One load at a time: a page opened while another still loads follows it, since the
    // engine may drop a navigation that arrives before its first page has finished.
    connect(page_, &QWebEnginePage::loadFinished, this, [this] {
        loading_ = false;
        if (pending_.isEmpty()) {
            busy_ = false;
            return;
        }
        StartLoad(std::exchange(pending_, QUrl()));
    });
}

WebMapBrowser::~WebMapBrowser() {
    *alive_ = false;
    // The page must go before the profile it uses.
    delete page_;
}

void WebMapBrowser::Navigate(const QUrl& url) {
    busy_ = true;
    if (loading_)
        pending_ = url;
    else
        StartLoad(url);
}

void WebMapBrowser::StartLoad(const QUrl& url) {
    if (url.isLocalFile())
        filter_->SetPageFolder(QFileInfo(url.toLocalFile()).absolutePath() + u'/');
    page_->AllowNavigationTo(url);
    loading_ = true;
    page_->load(url);
}

void WebMapBrowser::SetElementHtml(const QString& name, const QString& html) {
    page_->runJavaScript(QString::fromLatin1(kFindElement) +
                             QStringLiteral("(function(n,h){var e=sbFind(n);if(e)e.innerHTML=h;})"
                                            ".apply(null,%1);")
                                 .arg(Arguments({name, html})),
                         QWebEngineScript::ApplicationWorld);
}

void WebMapBrowser::ReadElementHtml(const QString& name,
                                    std::function<void(std::optional<QString>)> done) {
    const QString script = QString::fromLatin1(kFindElement) +
                           QStringLiteral(
                               "(function(n){var e=sbFind(n);return e?e.innerHTML:null;})"
                               ".apply(null,%1);")
                               .arg(Arguments({name}));
    page_->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                         [alive = alive_, done = std::move(done)](const QVariant& result) {
                             if (!*alive || !done) return;
                             if (result.typeId() == QMetaType::QString)
                                 done(result.toString());
                             else
                                 done(std::nullopt);
                         });
}

}  // namespace sb::mapbrowser

// QtGui's hooks for the context that Qt WebEngine shares its textures through.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace sb::mapbrowser {
namespace {

// The search process sets Qt::AA_ShareOpenGLContexts before its application, which makes
// this context. A host that loads the plugin without it (a test, a benchmark) gets the
// context here, as Qt WebEngine itself would; setting the attribute now would only warn.
void ShareGlContextsLate() {
    if (qt_gl_global_share_context()) return;
    auto* context = new QOpenGLContext(QGuiApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

}  // namespace

MapBrowser* WebMapBrowserFactory::Create(QWidget* parent, const MapBrowserSettings& settings) {
    AllowRunningAsRoot();
    ShareGlContextsLate();
    return new WebMapBrowser(parent, settings);
}

}  // namespace sb::mapbrowser
