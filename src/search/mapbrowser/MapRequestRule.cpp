/*
 * Reduces a tile address template to its server and tests requested addresses against that server
 * and the page's folder.
 */
#include "search/mapbrowser/MapRequestRule.h"

#include <QDir>

namespace sb::mapbrowser {
namespace {

// Placeholders are fine in the path; a host holding one ("{s}.tile...") is no valid host,
// so such a template names no single server.
QUrl TileServer(const QString& urlTemplate) {
    const QUrl url(urlTemplate);
    const bool web = url.scheme() == u"https" || url.scheme() == u"http";
    // An unusable template gives an empty URL, which the functions below read as "no tile server".
    if (!url.isValid() || !web || url.host().isEmpty() || !url.userInfo().isEmpty()) return {};
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// Makes an implied port equal to a written one: https without a port matches https with 443.
int EffectivePort(const QUrl& url) { return url.port(url.scheme() == u"https" ? 443 : 80); }

}  // namespace

QString TileOrigin(const QString& urlTemplate) {
    return TileServer(urlTemplate).toString(QUrl::FullyEncoded);
}

QString TileReferrer(const QString& tileUrlTemplate, const QString& site) {
    const QUrl server = TileServer(tileUrlTemplate);
    const bool downgrade = server.scheme() == u"http" && QUrl(site).scheme() == u"https";
    return server.isEmpty() || downgrade ? QString() : site;
}

MapRequestRule::MapRequestRule(const QString& tileUrlTemplate)
    : tileServer_(TileServer(tileUrlTemplate)) {}

void MapRequestRule::SetPageFolder(const QString& folder) {
    // The slash keeps "/a/map2/x" from matching the folder "/a/map".
    pageFolder_ = QDir::cleanPath(folder) + u'/';
}

bool MapRequestRule::IsTileRequest(const QUrl& url) const {
    return !tileServer_.isEmpty() && url.scheme() == tileServer_.scheme() &&
           url.host() == tileServer_.host() && EffectivePort(url) == EffectivePort(tileServer_) &&
           url.userInfo().isEmpty();
}

bool MapRequestRule::Allows(const QUrl& url) const {
    if (url == QUrl(QStringLiteral("about:blank"))) return true;
    if (IsTileRequest(url)) return true;
    if (!url.isLocalFile() || !url.host().isEmpty() || pageFolder_.isEmpty()) return false;
    // Cleaning resolves ".." first: "/a/map/../x" becomes "/a/x" and no longer starts with
    // "/a/map/".
    return QDir::cleanPath(url.toLocalFile()).startsWith(pageFolder_);
}

}  // namespace sb::mapbrowser
