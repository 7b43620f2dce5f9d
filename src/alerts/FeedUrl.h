#pragma once
#include <QString>

#include "settings/AddressSettings.h"

namespace sb::feedurl {

// Percent-encodes a query value so that it stays one value: "&", "#", "|", "%", "+", "?",
// control characters, characters a URL may not hold raw (blank, quote, angle brackets,
// backslash, braces, caret, backquote) and everything outside ASCII (as UTF-8). A blank
// becomes "%20"; "," and the other characters stay as they are.
QString EncodeQueryValue(const QString& value);

QString AlertsUrl(const AddressSettings& a, const QString& locationCode);
QString LocationSearchUrl(const AddressSettings& a, const QString& searchText);

enum class StationKey { ZipCode, CityCode };
// The station listing: "zipcode=" + the code by default, "CityCode=" for a city code.
QString StationListUrl(const AddressSettings& a, const QString& locationCode);
QString StationListUrl(const AddressSettings& a, const QString& code, StationKey key);

}  // namespace sb::feedurl
