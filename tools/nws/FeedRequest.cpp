/*
 * Turns an address of the nws: scheme into a typed request. The scheme is tested first, then the
 * path must end in the script name, and only then is the query split into a map from which
 * requesttype picks the kind. An address that fails a step comes back with the default kind,
 * Unsupported, so there is no separate error to handle.
 */
#include "FeedRequest.h"

#include <map>

#include "Text.h"

namespace nws {
namespace {

constexpr std::string_view kScheme = "nws:";
constexpr std::string_view kScript = "getxml.aspx";

std::map<std::string, std::string> ParseQuery(std::string_view query) {
    std::map<std::string, std::string> values;
    for (const std::string_view pair : Split(query, '&')) {
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        // Without '=' the position is npos, so substr takes the whole pair as the key.
        const std::string key = LowerAscii(PercentDecode(pair.substr(0, equals)));
        const std::string value =
            equals == std::string_view::npos ? "" : PercentDecode(pair.substr(equals + 1));
        // emplace leaves an existing entry alone, which is what makes the first occurrence win.
        values.emplace(key, value);
    }
    return values;
}

std::string ValueOf(const std::map<std::string, std::string>& query, const char* key) {
    const auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

}  // namespace

bool IsNwsAddress(std::string_view url) {
    return url.size() >= kScheme.size() && LowerAscii(url.substr(0, kScheme.size())) == kScheme;
}

FeedRequest ParseFeedRequest(std::string_view url) {
    FeedRequest request;
    if (!IsNwsAddress(url)) return request;
    const size_t question = url.find('?');
    const std::string path = LowerAscii(url.substr(kScheme.size(), question - kScheme.size()));
    if (question == std::string_view::npos || path.size() < kScript.size() ||
        path.compare(path.size() - kScript.size(), kScript.size(), kScript) != 0)
        return request;
    const auto query = ParseQuery(url.substr(question + 1));
    const std::string type = ValueOf(query, "requesttype");
    // count asks only that the key is present: an empty zipcode still gives an Alerts request.
    if (type == "6" && query.count("zipcode")) {
        request.kind = FeedRequestKind::Alerts;
        request.zip = ValueOf(query, "zipcode");
    } else if (type == "501" && query.count("searchstring")) {
        request.kind = FeedRequestKind::PlaceSearch;
        request.searchText = ValueOf(query, "searchstring");
    } else if (type == "1" && query.count("zipcode")) {
        request.kind = FeedRequestKind::StationList;
        request.zip = ValueOf(query, "zipcode");
    }
    return request;
}

}  // namespace nws
