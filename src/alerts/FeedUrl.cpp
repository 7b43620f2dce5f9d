/*
 * Builds the request addresses for alerts, location searches and station lists. Each public
 * builder takes the common start from FeedRequestStart, adds its request type and appends the
 * caller's value through EncodeQueryValue. Since that encoding covers "|", a value can't break the
 * argument that the downloader joins with that character.
 */
#include "alerts/FeedUrl.h"

namespace sb::feedurl {
namespace {

bool NeedsEncoding(unsigned char byte) {
    if (byte < 0x20 || byte >= 0x7F) return true;  // control characters and non-ASCII bytes
    switch (byte) {
        case '&':
        case '#':
        case '|':
        // Text that is already encoded is encoded again: "%20" becomes "%2520", so callers must
        // pass raw values.
        case '%':
        case '+':
        case '?':
        case ' ':
        case '"':
        case '<':
        case '>':
        case '\\':
        case '{':
        case '}':
        case '^':
        case '`':
            return true;
        default:
            return false;
    }
}

// The base address without trailing "/", then the feed's one script and the partner id.
QString FeedRequestStart(const AddressSettings& a) {
    QString base = a.feedBaseUrl;
    while (base.endsWith(u'/')) base.chop(1);
    return base + QStringLiteral("/GetXml.aspx?partnerid=") + EncodeQueryValue(a.feedPartnerId);
}

}  // namespace

QString EncodeQueryValue(const QString& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    QString encoded;
    const QByteArray utf8 = value.toUtf8();
    encoded.reserve(utf8.size());
    for (const char c : utf8) {
        // Plain char may be signed, and a negative byte would then give a wrong index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (NeedsEncoding(byte)) {
            encoded += u'%';
            // High half first: "é" is the UTF-8 bytes C3 A9 and becomes "%C3%A9".
            encoded += QChar(kHex[byte >> 4]);
            encoded += QChar(kHex[byte & 0x0F]);
        } else {
            encoded += QChar(byte);
        }
    }
    return encoded;
}

QString AlertsUrl(const AddressSettings& a, const QString& locationCode) {
    return FeedRequestStart(a) + QStringLiteral("&requesttype=6&ZipCode=") +
           EncodeQueryValue(locationCode);
}

QString LocationSearchUrl(const AddressSettings& a, const QString& searchText) {
    return FeedRequestStart(a) + QStringLiteral("&RequestType=501&SearchString=") +
           EncodeQueryValue(searchText);
}

QString StationListUrl(const AddressSettings& a, const QString& locationCode) {
    return StationListUrl(a, locationCode, StationKey::ZipCode);
}

QString StationListUrl(const AddressSettings& a, const QString& code, StationKey key) {
    const QString query = key == StationKey::ZipCode ? QStringLiteral("&requesttype=1&zipcode=")
                                                     : QStringLiteral("&requesttype=1&CityCode=");
    return FeedRequestStart(a) + query + EncodeQueryValue(code);
}

}  // namespace sb::feedurl
