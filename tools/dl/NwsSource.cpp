#include "NwsSource.h"

#include <cstdio>
#include <cstdlib>

#include "AlertKeyStore.h"
#include "CacheFiles.h"
#include "StatusCodes.h"
#include "nws/AlertTranslation.h"
#include "nws/FeedRequest.h"
#include "nws/Json.h"
#include "nws/PlaceTable.h"
#include "nws/StationTranslation.h"

#ifndef DL_VERSION
#define DL_VERSION "0"
#endif
#ifndef DL_NWS_API_BASE
#define DL_NWS_API_BASE "https://api.weather.gov"
#endif
#ifndef DL_NWS_CONTACT
#define DL_NWS_CONTACT ""
#endif

namespace dl {
namespace {

// The API's points and station lists change rarely; keep them a day whatever they say.
constexpr std::int64_t kPlaceAnswerLifetime = 24 * 60 * 60;
constexpr int kDefaultSpacingMillis = 1000;

std::string FromEnvironment(const char* name, const char* builtIn) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : builtIn;
}

// A contact is put into a header line: nothing in it may end that line.
std::string PrintableOnly(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    return out;
}

int SpacingFromEnvironment() {
    const char* value = std::getenv("SB_NWS_REQUEST_SPACING_MS");
    if (value == nullptr || value[0] == '\0') return kDefaultSpacingMillis;
    char* end = nullptr;
    const long millis = std::strtol(value, &end, 10);
    return *end == '\0' && millis >= 0 && millis <= 60000 ? static_cast<int>(millis)
                                                          : kDefaultSpacingMillis;
}

bool WriteDocument(const std::string& path, const std::string& document) {
    FILE* file = std::fopen(path.c_str(), "wbe");
    if (file == nullptr) return false;
    const bool written = std::fwrite(document.data(), 1, document.size(), file) == document.size();
    return std::fclose(file) == 0 && written;
}

void EmptyDataFile(const std::string& path) {
    if (FILE* file = std::fopen(path.c_str(), "wbe")) std::fclose(file);
}

struct Answer {
    int status = kSuccess;
    std::string document;
};

bool IsAlertCollection(const std::string& body) { return nws::TranslateAlerts(body, 0, {}).ok; }

Answer AnswerAlerts(const nws::Place& place, const NwsSettings& settings) {
    const std::string url = settings.apiBase + "/alerts/active?point=" +
                            nws::PointText(place.latitude, place.longitude) + "&status=actual";
    const ApiResult result = GetJson(settings.api, url, 0, IsAlertCollection);
    if (result.status != kSuccess) return {result.status, {}};
    const std::string& folder = settings.api.cacheFolder;
    const std::int64_t now = NowSeconds();
    nws::AlertsTranslation translation =
        nws::TranslateAlerts(result.body, now, LoadAlertKeys(folder));
    if (!translation.ok) return {kNotExpectedJson, {}};
    RememberAlertKeys(folder, translation.learned, now);
    return {kSuccess, std::move(translation.document)};
}

// The stations address must lie on the API itself: an answer cannot send dl elsewhere.
bool OnTheApi(const std::string& url, const std::string& apiBase) {
    return url.rfind(apiBase + "/", 0) == 0;
}

// The nearest observation stations, or none when the API cannot be asked: the place itself
// is listed either way, so a station can be saved offline.
std::vector<nws::Station> NearbyStations(const nws::Place& place, const NwsSettings& settings) {
    const std::string pointsUrl =
        settings.apiBase + "/points/" + nws::PointText(place.latitude, place.longitude);
    auto hasStations = [](const std::string& body) {
        return nws::ObservationStationsUrl(body).has_value();
    };
    const ApiResult points = GetJson(settings.api, pointsUrl, kPlaceAnswerLifetime, hasStations);
    if (points.status != kSuccess) return {};
    const std::string stationsUrl = nws::ObservationStationsUrl(points.body).value_or("");
    if (!OnTheApi(stationsUrl, settings.apiBase)) return {};
    auto isCollection = [&place](const std::string& body) {
        return nws::NearestStations(body, place.latitude, place.longitude).has_value();
    };
    const ApiResult list = GetJson(settings.api, stationsUrl, kPlaceAnswerLifetime, isCollection);
    if (list.status != kSuccess) return {};
    return nws::NearestStations(list.body, place.latitude, place.longitude)
        .value_or(std::vector<nws::Station>{});
}

Answer AnswerRequest(const nws::FeedRequest& request, const NwsSettings& settings) {
    if (request.kind == nws::FeedRequestKind::Unsupported) return {kUnsupportedRequest, {}};
    const auto table = nws::PlaceTable::Open(settings.placeTablePath);
    if (!table) return {kNoPlaceTable, {}};
    if (request.kind == nws::FeedRequestKind::PlaceSearch)
        return {kSuccess, nws::LocationsDocument(table->Search(request.searchText))};
    const auto place = table->FindZip(request.zip);
    if (!place) return {kUnknownZip, {}};
    if (request.kind == nws::FeedRequestKind::Alerts) return AnswerAlerts(*place, settings);
    return {kSuccess, nws::StationsDocument(*place, NearbyStations(*place, settings))};
}

}  // namespace

NwsSettings NwsSettingsFromEnvironment(const std::string& programFolder,
                                       const std::optional<ProxyLogin>& proxyLogin) {
    NwsSettings settings;
    settings.apiBase = FromEnvironment("SB_NWS_API_BASE", DL_NWS_API_BASE);
    while (!settings.apiBase.empty() && settings.apiBase.back() == '/') settings.apiBase.pop_back();
    const std::string contact = PrintableOnly(FromEnvironment("SB_NWS_CONTACT", DL_NWS_CONTACT));
    settings.api.userAgent = "StormbellAlerts/" DL_VERSION " (" + contact + ")";
    settings.api.cacheFolder = NwsCacheFolder();
    settings.api.spacingMillis = SpacingFromEnvironment();
    settings.api.proxyLogin = proxyLogin;
    settings.placeTablePath = programFolder + "/USPlaces.dat";
    return settings;
}

int AnswerFromNws(const std::string& url, const std::string& dataPath,
                  const NwsSettings& settings) {
    const Answer answer = AnswerRequest(nws::ParseFeedRequest(url), settings);
    if (answer.status != kSuccess) {
        EmptyDataFile(dataPath);
        return answer.status;
    }
    if (!WriteDocument(dataPath, answer.document)) {
        EmptyDataFile(dataPath);
        return kDataFileUnwritable;
    }
    return kSuccess;
}

}  // namespace dl
