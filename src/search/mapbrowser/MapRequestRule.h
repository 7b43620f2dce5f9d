#pragma once
#include <QString>
#include <QUrl>

namespace sb::mapbrowser {

// "scheme://host[:port]" of an http or https tile address template such as
// "https://tile.openstreetmap.org/{z}/{x}/{y}.png"; empty when the template names no such
// server, and the map then goes without tiles.
QString TileOrigin(const QString& urlTemplate);

// The referrer the tile requests carry: the program's site, or nothing when the site is
// https and the tile server plain http, since the engine cancels a request whose
// referrer would leak from a secure site to an insecure server.
QString TileReferrer(const QString& tileUrlTemplate, const QString& site);

// Which requests the map page may make: files of its own folder and requests to the one
// configured tile server, nothing else. A loopback server is allowed only by being the
// configured one.
class MapRequestRule {
public:
    explicit MapRequestRule(const QString& tileUrlTemplate);
    void SetPageFolder(const QString& folder);  // an absolute folder
    bool Allows(const QUrl& url) const;
    bool IsTileRequest(const QUrl& url) const;

private:
    QUrl tileServer_;     // empty when the template names no server
    QString pageFolder_;  // with a trailing "/"; empty until a page is opened
};

}  // namespace sb::mapbrowser
