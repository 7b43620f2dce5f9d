/*
 * Turns what the user typed into the code whose stations are listed next. FindLocationCode takes
 * numeric text as the code itself; other text goes to the feed, and ReadLocationMatches reduces
 * the answer to a short list. A single match settles the search, while several go through
 * ChooseAmong to the caller's chooser. The outcome carries a code or a status text, and neither
 * when the dialog closed during the download.
 */
#include "search/LocationSearch.h"

#include <QLocale>
#include <algorithm>

#include "alerts/FeedUrl.h"
#include "search/FeedSelection.h"

namespace sb::search {
namespace {

// Attributes are read in document order and the prefix is ignored. State and country share Region,
// and the two code attributes share Code: the last non-empty one wins, so an empty statename does
// not wipe out a countryname read before it.
LocationMatch ReadMatch(const pugi::xml_node& element) {
    LocationMatch match;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const QString name = LocalName(attribute);
        const QString value = Value(attribute);
        if (name == u"cityname") {
            match.CityName = value;
        } else if (name == u"statename" || name == u"countryname") {
            if (!value.isEmpty()) match.Region = value;
        } else if (name == u"zipcode" || name == u"citycode") {
            if (!value.isEmpty()) match.Code = value;
        } else if (name == u"citytype") {
            match.CityType = value;
        }
    }
    return match;
}

bool AllAsciiDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

LocationOutcome Settled(const QString& code) { return {code, {}}; }
LocationOutcome Status(const QString& text) { return {std::nullopt, text}; }
LocationOutcome Stopped() { return {}; }

// The chooser sees just the offered rows, so its answer has to be mapped back. If matches 1 and 4
// are offered and the user picks row 1, the code comes from matches[4]. No choice or a row out of
// range gives the "no stations" status.
LocationOutcome ChooseAmong(const QList<LocationMatch>& matches, const LocationChooser& choose) {
    const QList<int> offered = OfferedMatches(matches);
    if (offered.isEmpty() || !choose) return Status(kNoStationsFound);
    QList<LocationMatch> rows;
    for (const int index : offered) rows << matches[index];
    const std::optional<int> row = choose(rows);
    if (!row || *row < 0 || *row >= offered.size()) return Status(kNoStationsFound);
    return Settled(matches[offered[*row]].Code);
}

}  // namespace

std::optional<QList<LocationMatch>> ReadLocationMatches(const QString& dataFile) {
    const FeedDocument feed = FeedDocument::Load(dataFile);
    const NodeList locations = ChildElements(RootElement(feed, "aws:weather"), "aws:locations");
    const NodeList elements = ChildrenNamedLikeFirst(locations);
    // No location elements at all gives nullopt, whereas elements that were all skipped give an
    // empty list; FindLocationCode answers both with the same status.
    if (elements.empty()) return std::nullopt;
    QList<LocationMatch> matches;
    for (const pugi::xml_node& element : elements) {
        if (!element.first_attribute()) continue;
        // The limit counts the matches kept so far, so elements without attributes and type "1"
        // places do not use it up.
        if (matches.size() >= kMaxLocationMatches) break;
        LocationMatch match = ReadMatch(element);
        if (match.CityType != u"1") matches << std::move(match);
    }
    return matches;
}

bool IsNumericSearchText(const QString& text) {
    // Not QLocale::toDouble: it also takes signs, exponents, "nan" and "inf".
    const QLocale locale;
    const QString trimmed = text.trimmed();
    // In a locale with "," for groups and "." for decimals, "12,345.6" splits into "12345" and "6"
    // and passes. "1.2.3" fails because its fraction "2.3" holds a second mark, and "." alone
    // fails because both parts are empty.
    const qsizetype point = trimmed.indexOf(locale.decimalPoint());
    QString whole = point < 0 ? trimmed : trimmed.left(point);
    whole.remove(locale.groupSeparator());
    const QStringView fraction =
        point < 0 ? QStringView() : QStringView(trimmed).mid(point + locale.decimalPoint().size());
    return !(whole.isEmpty() && fraction.isEmpty()) && AllAsciiDigits(whole) &&
           AllAsciiDigits(fraction);
}

QList<int> OfferedMatches(const QList<LocationMatch>& matches) {
    QList<int> offered;
    for (int i = 0; i < matches.size(); ++i)
        if (matches[i].CityType == u"0") offered << i;
    return offered;
}

QString ChoiceRowText(const LocationMatch& match) {
    return match.CityName + QStringLiteral(", ") + match.Region;
}

LocationOutcome FindLocationCode(const SearchContext& context, const QString& searchText,
                                 const LocationChooser& choose) {
    context.Status(kSearchingLocations);
    // Numeric text returns before any temporary file is created or request sent.
    if (IsNumericSearchText(searchText)) return Settled(searchText);
    const SearchFiles files;
    const QString url = feedurl::LocationSearchUrl(context.program.addresses, searchText);
    const bool downloaded = DownloadInto(context, url, files);
    // Checked before the download result, so that a closed dialog gets no status text even if the
    // request failed.
    if (context.Closed()) return Stopped();
    if (!downloaded) return Status(kServerNotFound);
    const std::optional<QList<LocationMatch>> matches = ReadLocationMatches(files.dataFile);
    if (!matches || matches->isEmpty()) return Status(kNoStationsFound);
    // A single match is taken without asking, even if its type is not "0"; the type matters again
    // only when there are several.
    const LocationOutcome outcome =
        matches->size() == 1 ? Settled(matches->first().Code) : ChooseAmong(*matches, choose);
    // A place the feed gave without a code has no stations to list.
    if (outcome.code && outcome.code->isEmpty()) return Status(kNoStationsFound);
    return outcome;
}

}  // namespace sb::search
