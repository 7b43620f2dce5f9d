/*
 * Encodes and decodes the talk between the program and its search process: a request of name=value
 * lines going in, and single-line reports coming out. Text travels as percent-encoded UTF-8, so a
 * value cannot break a line or look like the separator. One table of accessors serves both
 * directions of the request, which keeps writer and reader in step. Decoding is strict: a bad
 * name, value or line gives nullopt for the whole request or report, with no partly filled result.
 */
#include "search/SearchChildProtocol.h"

#include <QList>
#include <QStringDecoder>
#include <array>
#include <functional>

namespace sb::search::child {
namespace {

constexpr QByteArrayView kReady = "ready";
constexpr QByteArrayView kStationPrefix = "station ";

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Only what toPercentEncoding writes: unreserved bytes and "%" with two hex digits.
bool WellEncoded(QByteArrayView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsUnreserved(text[i])) continue;
        // Two characters must follow the "%", so a text ending in "%4" is refused before the
        // digits are read.
        if (text[i] != '%' || i + 2 >= text.size()) return false;
        if (!IsHexDigit(text[i + 1]) || !IsHexDigit(text[i + 2])) return false;
        i += 2;
    }
    return true;
}

QByteArray Encode(const QString& value) { return value.toUtf8().toPercentEncoding(); }

std::optional<QString> Decode(QByteArrayView text) {
    if (!WellEncoded(text)) return std::nullopt;
    const QByteArray bytes = QByteArray::fromPercentEncoding(text.toByteArray());
    // Stateless makes a sequence cut off at the end an error: "%C3" is well encoded, but its
    // single byte is not whole UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return decoded;
}

// Percent-encoding lets control characters through, such as "%0A" for a line break, so this check
// has to come after decoding.
bool HasControlCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}

// Each field of the request: its name and where it lives.
struct Field {
    const char* name;
    // Returns a reference, so the same accessor reads the field when encoding and sets it when
    // decoding.
    std::function<QString&(SearchRequest&)> text;
};

// A new text field takes an entry here and a higher count; a spare slot would have a null name and
// an empty function. The lines are written in this order but may be read in any.
const std::array<Field, 11>& TextFields() {
    static const std::array<Field, 11> fields{{
        {"user-folder", [](SearchRequest& r) -> QString& { return r.userFolder; }},
        {"feed-base-url", [](SearchRequest& r) -> QString& { return r.addresses.feedBaseUrl; }},
        {"feed-partner-id", [](SearchRequest& r) -> QString& { return r.addresses.feedPartnerId; }},
        {"weather-site-url",
         [](SearchRequest& r) -> QString& { return r.addresses.weatherSiteUrl; }},
        {"site-referral-code",
         [](SearchRequest& r) -> QString& { return r.addresses.siteReferralCode; }},
        {"maker-site-url", [](SearchRequest& r) -> QString& { return r.addresses.makerSiteUrl; }},
        {"maker-email", [](SearchRequest& r) -> QString& { return r.addresses.makerEmail; }},
        {"copyright", [](SearchRequest& r) -> QString& { return r.addresses.copyright; }},
        {"map-tile-url", [](SearchRequest& r) -> QString& { return r.addresses.mapTileUrl; }},
        {"proxy-user", [](SearchRequest& r) -> QString& { return r.proxy.userName; }},
        {"proxy-password", [](SearchRequest& r) -> QString& { return r.proxy.password; }},
    }};
    return fields;
}

constexpr const char* kTimeoutField = "download-timeout";
constexpr const char* kOwnerField = "owner-window";

// Empty text and a number over 64 bits leave ok false; the digit check alone would let both pass.
std::optional<qulonglong> DecodeNumber(QByteArrayView text) {
    bool ok = false;
    const qulonglong number = text.toByteArray().toULongLong(&ok);
    // Digits only: toULongLong would take "+5" and " 5".
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return ok ? std::optional<qulonglong>(number) : std::nullopt;
}

// Sets the named field from its encoded value; false for an unknown name or a bad value.
bool SetField(SearchRequest& request, QByteArrayView name, QByteArrayView value) {
    if (name == kTimeoutField) {
        const std::optional<qulonglong> seconds = DecodeNumber(value);
        // The range is checked on the 64-bit number, so the cast to int cannot cut it short: 1 and
        // 3600 pass, 0 and 3601 do not.
        if (!seconds || *seconds == 0 || *seconds > 3600) return false;
        request.addresses.downloadTimeoutSeconds = static_cast<int>(*seconds);
        return true;
    }
    if (name == kOwnerField) {
        const std::optional<qulonglong> window = DecodeNumber(value);
        if (!window) return false;
        request.ownerWindow = *window;
        return true;
    }
    for (const Field& field : TextFields()) {
        if (name != field.name) continue;
        const std::optional<QString> decoded = Decode(value);
        if (!decoded) return false;
        field.text(request) = *decoded;
        return true;
    }
    return false;
}

}  // namespace

SearchRequest RequestFor(const Program& program, quint64 ownerWindow) {
    return {program.userFiles.userFolder, program.addresses, program.proxy, ownerWindow};
}

// The rest of the Program keeps its values. ownerWindow is not copied, so the caller has to take
// it from the request itself.
void ApplyRequest(const SearchRequest& request, Program& program) {
    program.userFiles.userFolder = request.userFolder;
    program.addresses = request.addresses;
    program.proxy = request.proxy;
}

QByteArray EncodeRequest(const SearchRequest& request) {
    // The accessors need a request they could change, so the const one is copied.
    SearchRequest copy = request;
    QByteArray text;
    for (const Field& field : TextFields())
        text += QByteArray(field.name) + '=' + Encode(field.text(copy)) + '\n';
    text += QByteArray(kTimeoutField) + '=' +
            QByteArray::number(request.addresses.downloadTimeoutSeconds) + '\n';
    text += QByteArray(kOwnerField) + '=' + QByteArray::number(request.ownerWindow) + '\n';
    return text;
}

std::optional<SearchRequest> DecodeRequest(QByteArrayView text) {
    SearchRequest request;
    QList<QByteArray> seen;
    // A request cut off in mid-line could otherwise pass with a shortened value. Empty text gets
    // past here and fails below for want of a user folder.
    if (!text.isEmpty() && !text.endsWith('\n')) return std::nullopt;
    for (const QByteArray& line : text.toByteArray().split('\n')) {
        // split leaves an empty piece after the last line break.
        if (line.isEmpty()) continue;
        const qsizetype equals = line.indexOf('=');
        // Refuses a line without "=" and one with nothing before it. The first "=" separates; a
        // second one makes the value invalid, as the encoder writes it as "%3D".
        if (equals <= 0) return std::nullopt;
        const QByteArray name = line.left(equals);
        if (seen.contains(name) ||
            !SetField(request, name, QByteArrayView(line).sliced(equals + 1)))
            return std::nullopt;
        seen << name;
    }
    // Other fields may be missing and then keep their defaults.
    if (request.userFolder.isEmpty()) return std::nullopt;
    return request;
}

QByteArray ReadyLine() { return kReady.toByteArray() + '\n'; }

QByteArray StationLine(const QString& entry) {
    return kStationPrefix.toByteArray() + Encode(entry) + '\n';
}

// The limit applies to the line as encoded. "ready" must match exactly, so "ready " is refused,
// and so is "station " with nothing after it.
std::optional<Report> ParseReportLine(QByteArrayView line) {
    if (line.size() > kMaxLineBytes) return std::nullopt;
    if (line == kReady) return Report{Report::Kind::Ready, {}};
    if (!line.startsWith(kStationPrefix)) return std::nullopt;
    const std::optional<QString> entry = Decode(line.sliced(kStationPrefix.size()));
    if (!entry || entry->isEmpty() || HasControlCharacter(*entry)) return std::nullopt;
    return Report{Report::Kind::Station, *entry};
}

}  // namespace sb::search::child
