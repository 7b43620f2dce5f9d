#include "NwsSource.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "AlertKeyStore.h"
#include "CacheFolder.h"
#include "StatusCodes.h"
#include "nws/AlertTranslation.h"
#include "nws/ApiAddress.h"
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
#ifndef DL_DOWNLOAD_TIMEOUT_SECONDS
#define DL_DOWNLOAD_TIMEOUT_SECONDS 90
#endif

namespace dl {
namespace {

// The API's points and station lists change rarely: kept a day whatever they say, and a
// week at most. Alerts are kept as long as they say, but never beyond ten minutes.
constexpr nws::Lifetime kPlaceAnswerLifetime{24 * 60 * 60, 7 * 24 * 60 * 60};
constexpr nws::Lifetime kAlertAnswerLifetime{0, 10 * 60};
constexpr int kDefaultSpacingMillis = 1000;
// The program stops waiting for dl after SB_DOWNLOAD_TIMEOUT_SECONDS; dl ends its requests
// this much earlier, so that it can still write its answer (the place alone, a status).
constexpr int kDeadlineMarginSeconds = 10;
constexpr int kShortestBudgetSeconds = 10;
// What the program's alert reader takes: 16 MiB and a million elements (30 an alert).
constexpr nws::TranslationLimits kAlertLimits{10000, static_cast<size_t>(kMaxBodyBytes), 20};

std::string FromEnvironment(const char* name, const char* builtIn) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : builtIn;
}

// A contact is put into a header line: nothing in it may end that line, and blanks around it
// are dropped so that a blank one counts as none.
std::string PrintableOnly(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// A whole number within [low, high] from the environment, else `fallback`.
long NumberFromEnvironment(const char* name, long fallback, long low, long high) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == '\0') return fallback;
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    return *end == '\0' && number >= low && number <= high ? number : fallback;
}

std::chrono::steady_clock::time_point DeadlineFromEnvironment() {
    const long limit = NumberFromEnvironment("SB_DOWNLOAD_TIMEOUT_SECONDS",
                                             DL_DOWNLOAD_TIMEOUT_SECONDS, 1, 24 * 60 * 60);
    const long budget = std::max<long>(kShortestBudgetSeconds, limit - kDeadlineMarginSeconds);
    return std::chrono::steady_clock::now() + std::chrono::seconds(budget);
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

Answer AnswerAlerts(const nws::Place& place, const NwsSettings& settings) {
    const std::string url = settings.apiBase + "/alerts/active?point=" +
                            nws::PointText(place.latitude, place.longitude) + "&status=actual";
    const ApiResult result =
        GetJson(settings.api, url, kAlertAnswerLifetime,
                [](const std::string& body) { return nws::IsAlertCollection(body); });
    if (result.status != kSuccess) return {result.status, {}};
    const std::string& folder = settings.api.cacheFolder;
    const std::int64_t now = NowSeconds();
    const nws::AlertKeys known = LoadAlertKeys(folder);
    nws::AlertsTranslation translation =
        nws::TranslateAlerts(result.body, now, known, kAlertLimits);
    if (translation.tooLarge) return {kBodyTooLarge, {}};
    if (!translation.ok) return {kNotExpectedJson, {}};
    if (!std::includes(known.begin(), known.end(), translation.learned.begin(),
                       translation.learned.end()))
        RememberAlertKeys(folder, translation.learned, now, settings.api.deadline);
    return {kSuccess, std::move(translation.document)};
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
    // An answer cannot send dl elsewhere: the stations address must lie on the API.
    const auto stationsUrl = nws::AddressOnTheApi(
        nws::ObservationStationsUrl(points.body).value_or(""), settings.apiBase);
    if (!stationsUrl) return {};
    auto isCollection = [](const std::string& body) { return nws::IsFeatureCollection(body); };
    const ApiResult list = GetJson(settings.api, *stationsUrl, kPlaceAnswerLifetime, isCollection);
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
    settings.api.userAgent = "StormbellAlerts/" DL_VERSION;
    if (!contact.empty()) settings.api.userAgent += " (" + contact + ")";
    settings.api.cacheFolder = NwsCacheFolder();
    settings.api.spacingMillis = static_cast<int>(
        NumberFromEnvironment("SB_NWS_REQUEST_SPACING_MS", kDefaultSpacingMillis, 0, 60000));
    settings.api.deadline = DeadlineFromEnvironment();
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
