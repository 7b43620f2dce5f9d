#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "program/Program.h"
#include "settings/AddressSettings.h"

namespace sb::search::child {

// What the search process needs of the program, sent on its standard input (never on
// the command line: the proxy password is in it).
struct SearchRequest {
    QString userFolder;
    AddressSettings addresses;
    ProxyCredentials proxy;
    quint64 ownerWindow = 0;  // the Options window's X11 id; 0 when there is none
};

SearchRequest RequestFor(const Program& program, quint64 ownerWindow);
// Fills the parts of a Program the search uses.
void ApplyRequest(const SearchRequest& request, Program& program);

// One "name value" line a field, the value percent-encoded UTF-8.
QByteArray EncodeRequest(const SearchRequest& request);
// nullopt for an unknown or repeated name, a badly encoded value or no user folder.
std::optional<SearchRequest> DecodeRequest(QByteArrayView text);

// What the search process reports on its standard output, one line each.
struct Report {
    enum class Kind { Ready, Station };
    Kind kind = Kind::Ready;
    QString entry;  // the chosen station entry, for Station
};

QByteArray ReadyLine();                        // "ready\n": the dialog takes typing
QByteArray StationLine(const QString& entry);  // "station <entry, percent-encoded>\n"
// A line without its '\n'; nullopt unless it is exactly one of the two forms and the entry
// is non-empty UTF-8 without control characters.
std::optional<Report> ParseReportLine(QByteArrayView line);

// Reports longer than this are not the search process speaking.
inline constexpr qsizetype kMaxLineBytes = 16 * 1024;

}  // namespace sb::search::child
