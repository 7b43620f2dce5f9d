/*
 * Turns the map page's template and a station document into the HTML page for the search's map,
 * and makes the markup that centres the map. The template is read from the user folder under a
 * size limit, filled by replacing placeholders, and the result is written beside it as UTF-8. The
 * document and the tile address pass through one escaper, since they end up inside script strings.
 * Coordinates take a separate path: they are parsed and printed afresh, and the markup holds the
 * printed number.
 */
#include "search/MapPage.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "platform/AtomicFile.h"
#include "platform/ReadAtMost.h"
#include "search/mapbrowser/MapRequestRule.h"

namespace sb::search {
namespace {

constexpr double kCoordinateScale = 1e7;

void AppendUnicodeEscape(QString& out, char16_t unit) {
    out += QStringLiteral("\\u%1").arg(static_cast<unsigned>(unit), 4, 16, QLatin1Char('0'));
}

std::optional<QString> ReadTemplate(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTemplateBytes) return std::nullopt;
    // Asking for one byte past the limit shows up a file that grew after its size was checked or
    // that reports too small a size.
    const QByteArray bytes = platform::ReadAtMost(file, kMaxTemplateBytes + 1);
    if (bytes.size() > kMaxTemplateBytes) return std::nullopt;
    return QString::fromUtf8(bytes);
}

}  // namespace

QString MapTemplatePath(const QString& userFolder) {
    return userFolder + QStringLiteral("/HTML/CitySearch.sb");
}

QString MapPagePath(const QString& userFolder) {
    return userFolder + QStringLiteral("/HTML/CitySearch.html");
}

QString EscapeForScriptString(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        switch (unit) {
            case u'"':
                out += QStringLiteral("\\\"");
                break;
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\t':
                out += QStringLiteral("\\t");
                break;
            case u'<':
            case u'>':
            case u'&':
            case u'\'':
                AppendUnicodeEscape(out, unit);
                break;
            default:
                if (unit < 0x20 || unit > 0x7E)
                    AppendUnicodeEscape(out, unit);
                else
                    out += c;
        }
    }
    return out;
}

std::optional<QString> BuildMapPage(const QString& userFolder, const QString& xmlText,
                                    const QString& tileUrl) {
    std::optional<QString> page = ReadTemplate(MapTemplatePath(userFolder));
    if (!page) return page;
    // An empty server means no usable tile address, so both tile placeholders are then emptied
    // together.
    const QString server = mapbrowser::TileOrigin(tileUrl);
    page->replace(kTileServerPlaceholder, server);
    page->replace(kTileUrlPlaceholder,
                  server.isEmpty() ? QString() : EscapeForScriptString(tileUrl));
    // The document goes in last, so no text of the feed is ever taken for a placeholder.
    page->replace(kMapPlaceholder, EscapeForScriptString(xmlText));
    return page;
}

bool WriteMapPage(const QString& userFolder, const QString& xmlText, const QString& tileUrl) {
    const std::optional<QString> page = BuildMapPage(userFolder, xmlText, tileUrl);
    if (!page) return false;
    return platform::WriteFileAtomically(MapPagePath(userFolder), page->toUtf8());
}

bool IsDecimalNumber(const QString& text) {
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return decimal.match(text).hasMatch();
}

// For example "47.123456789" is scaled to 471234567.89, rounded to 471234568 and printed as
// 47.1234568.
std::optional<QString> CoordinateText(const QString& text, double limit) {
    if (!IsDecimalNumber(text)) return std::nullopt;
    const double degrees = text.toDouble();  // C locale; a digit string too long is inf
    // A negated test, so that NaN would fail too; infinity is over the limit.
    if (!(std::fabs(degrees) <= limit)) return std::nullopt;
    // Rounded, so a tiny value does not print as hundreds of digits; + 0.0 turns -0 into 0.
    const double rounded = std::round(degrees * kCoordinateScale) / kCoordinateScale + 0.0;
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

// Each number is printed by CoordinateText and so consists of digits, perhaps a point and a minus
// sign, none of which can close the quotes around it.
std::optional<QString> CenteringMarkup(const QString& latitude, const QString& longitude) {
    const std::optional<QString> lat = CoordinateText(latitude, kMaxLatitude);
    const std::optional<QString> lon = CoordinateText(longitude, kMaxLongitude);
    if (!lat || !lon) return std::nullopt;
    return QStringLiteral("<IMG onerror = \"setMapCenter('") + *lat + QStringLiteral("','") + *lon +
           QStringLiteral("');\" src=\"#\" STYLE=\"display:none;\" >");
}

}  // namespace sb::search
