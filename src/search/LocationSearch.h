#pragma once
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "search/SearchContext.h"

namespace sb::search {

struct LocationMatch {
    QString CityName;
    QString Region;
    QString CityType;
    QString Code;
};

inline constexpr int kMaxLocationMatches = 51;

inline const QString kSearchingLocations = QStringLiteral(
    QT_TRANSLATE_NOOP("sb::StationSearchDialog", "Searching for available locations..."));
inline const QString kServerNotFound =
    QStringLiteral(QT_TRANSLATE_NOOP("sb::StationSearchDialog", "Server not found!"));
inline const QString kNoStationsFound =
    QStringLiteral(QT_TRANSLATE_NOOP("sb::StationSearchDialog", "0 weather stations found."));

// The match list of a location search answer: at most 51 matches in document order,
// type "1" matches left out. nullopt when the file is not a feed document with locations.
std::optional<QList<LocationMatch>> ReadLocationMatches(const QString& dataFile);

// A search text taken as a ZIP code: digits, perhaps grouped and with one decimal mark
// of the user's locale, the blanks around it aside; no sign, exponent or other form.
bool IsNumericSearchText(const QString& text);

// The matches the choice dialog offers (type "0"), as indices into the match list.
QList<int> OfferedMatches(const QList<LocationMatch>& matches);
// The row text of a match in the choice dialog.
QString ChoiceRowText(const LocationMatch& match);

struct LocationOutcome {
    std::optional<QString> code;  // the ZIP code to list, when the search settled on one
    QString statusText;           // otherwise the text for the status line ("" when stopped)
};

// Asks the user to pick one of the offered matches; the answer is the index of the chosen
// one among `offered` (counted from 0), or nullopt for no choice.
using LocationChooser = std::function<std::optional<int>(const QList<LocationMatch>& offered)>;

// Turns the search text into the ZIP code whose stations are listed next.
LocationOutcome FindLocationCode(const SearchContext& context, const QString& searchText,
                                 const LocationChooser& choose);

}  // namespace sb::search
