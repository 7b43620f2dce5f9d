#pragma once
#include <QString>
#include <optional>

namespace sb::search {

inline const QString kMapPlaceholder = QStringLiteral("[XML]");
inline const QString kTileUrlPlaceholder = QStringLiteral("[TILEURL]");
inline const QString kTileServerPlaceholder = QStringLiteral("[TILESERVER]");
inline const QString kCenterContainer = QStringLiteral("ResetCenter");
inline const QString kSelectionElement = QStringLiteral("SBSelectedCity");
inline constexpr qint64 kMaxTemplateBytes = 4LL * 1024 * 1024;

QString MapTemplatePath(const QString& userFolder);  // <UserFolder>/HTML/CitySearch.sb
QString MapPagePath(const QString& userFolder);      // <UserFolder>/HTML/CitySearch.html

// Escapes text for a double-quoted string literal of a script (also a JSON string): the
// page reads back exactly the same text. The result is plain ASCII and holds no "<", ">"
// or "&", so no "</script>" or comment opener can end the script element early.
QString EscapeForScriptString(const QString& text);

// The template with every "[XML]" replaced by the escaped document, "[TILEURL]" by the
// escaped tile address template and "[TILESERVER]" by its server for the page's content
// policy (both empty when the template names no http or https server); nullopt when the
// template cannot be read.
std::optional<QString> BuildMapPage(const QString& userFolder, const QString& xmlText,
                                    const QString& tileUrl);

// Writes the page for the station document's XML text (atomically). False when the
// template is missing or unreadable, or the page cannot be written.
bool WriteMapPage(const QString& userFolder, const QString& xmlText, const QString& tileUrl);

inline constexpr double kMaxLatitude = 90;
inline constexpr double kMaxLongitude = 180;

// A latitude or longitude as the feed should give it: a plain decimal number.
bool IsDecimalNumber(const QString& text);

// A plain decimal number within limit degrees either side of zero, printed again to at
// most seven decimals (about a centimetre); nullopt for anything else.
std::optional<QString> CoordinateText(const QString& text, double limit);

// The hidden image whose error handler centres the map; nullopt unless both texts are
// decimal numbers on the globe, so feed text never becomes markup.
std::optional<QString> CenteringMarkup(const QString& latitude, const QString& longitude);

}  // namespace sb::search
