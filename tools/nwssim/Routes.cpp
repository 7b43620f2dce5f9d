/*
 * Decides what each request gets: a Reply with its body ready, or a Document whose templates and
 * caching headers are filled in when it is sent. Route checks the method, the User-Agent and then
 * the path, and hands over to one function per resource. Those validate their parameters, look for
 * a fixture file and fall back to a generated document; errors become problem+json bodies.
 * Fixtures are read anew for each request, so an edited file shows without a restart.
 */
#include "Routes.h"

#include <sys/stat.h>

#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "Documents.h"
#include "nws/Text.h"

namespace nwssim {
namespace {

constexpr const char* kProblemType = "application/problem+json";
constexpr int kMetadataMaxAge = 86400;
constexpr int kMaxDecimals = 4;
constexpr std::string_view kPointsPrefix = "/points/";
constexpr std::string_view kGridPrefix = "/gridpoints/";
constexpr std::string_view kStationsSuffix = "/stations";

struct ParsedPoint {
    LatLon where;
    int decimals = 0;  // the most decimals either number was written with
};

std::optional<Document> ReadFixture(const Site& site, const std::string& name, int maxAge) {
    const std::string path = site.fixtureFolder + "/" + name;
    struct stat info {};
    std::ifstream in(path, std::ios::binary);
    // Opening alone is not enough, since on some systems a directory opens as a stream too; only a
    // regular file counts. Any failure gives nullopt, which the callers take as "no fixture".
    if (!in || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The file's modification time becomes Last-Modified, so an If-Modified-Since from before an
    // edit gets the new body.
    return Document{bytes.str(), info.st_mtim.tv_sec, maxAge};
}

// A fixture name part may hold only what a point or office can: no "/" and no "..".
bool IsSafeNamePart(std::string_view text) {
    // Route has already decoded %XX in the path, so an encoded slash arrives here as a slash.
    // Callers must check a part before it goes into a file name.
    if (text.empty() || text.size() > 64) return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ',' && c != '-' && c != '.')
            return false;
    return text.find("..") == std::string_view::npos;
}

// "-96.8044": an optional minus, digits, optionally a point and more digits.
std::optional<double> ParseDegrees(std::string_view text, int& decimals) {
    const size_t dot = text.find('.');
    // Counts the digits as written, trailing zeros included: -96.80440 has 5.
    decimals = dot == std::string_view::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    // Refuses ".5" and "32." as well as a lone minus or a leading plus.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front())) ||
        !std::isdigit(static_cast<unsigned char>(digits.back())))
        return std::nullopt;
    // Keeps out forms that from_chars would take, such as 1e5. Two points, as in 1.2.3, get past
    // this loop, but from_chars stops at the second one and the end check refuses the text.
    for (const char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<ParsedPoint> ParsePoint(std::string_view text) {
    // A second comma lands in the longitude, where ParseDegrees refuses it.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    int latDecimals = 0, lonDecimals = 0;
    const auto lat = ParseDegrees(text.substr(0, comma), latDecimals);
    const auto lon = ParseDegrees(text.substr(comma + 1), lonDecimals);
    if (!lat || !lon) return std::nullopt;
    return ParsedPoint{{*lat, *lon}, std::max(latDecimals, lonDecimals)};
}

bool InsideCoverage(LatLon point) {
    return point.lat >= 17 && point.lat <= 72 && point.lon >= -180 && point.lon <= -60;
}

Reply NotFound(const Site& site, const std::string& path) {
    return ProblemReply(site, 404, "NotFound", "Not Found",
                        "'" + path + "' is not a valid resource path");
}

Reply BadParameter(const Site& site, const std::string& parameter, const std::string& message) {
    Problem problem{400, "BadRequest", "Bad Request", "Bad Request", {{parameter, message}}};
    return {400, kProblemType, ProblemDocument(site.base, problem), ""};
}

// FormatDegrees writes at most 4 decimals, so the target passes the precision check and is not
// redirected again: 32.77670,-96.7970 leads to /points/32.7767,-96.797.
Reply PrecisionRedirect(const Site& site, LatLon point) {
    const std::string location =
        site.base + "/points/" + FormatDegrees(point.lat) + "," + FormatDegrees(point.lon);
    Reply reply = ProblemReply(
        site, 301, "AdjustPointPrecision", "Adjusting Precision Of Point Coordinate",
        "The precision of latitude/longitude points is limited to 4 decimal digits for "
        "efficiency. The location attribute contains your request mapped to the nearest "
        "supported point. If your client supports it, you will be redirected.");
    reply.headers = "Location: " + location + "\r\n";
    return reply;
}

// Precision is judged before coverage, so an overlong point outside the area gets the redirect
// first and the 404 on the next request. The fixture name uses the text as written, so -96.797 and
// -96.7970 look for different files.
Outcome AnswerPoint(const Site& site, const std::string& text) {
    const auto point = IsSafeNamePart(text) ? ParsePoint(text) : std::nullopt;
    if (!point) return NotFound(site, "/points/" + text);
    if (point->decimals > kMaxDecimals) return PrecisionRedirect(site, point->where);
    if (!InsideCoverage(point->where))
        return ProblemReply(site, 404, "InvalidPoint", "Data Unavailable For Requested Point",
                            "Unable to provide data for requested point " + text);
    if (auto fixture = ReadFixture(site, "points-" + text + ".json", kMetadataMaxAge))
        return *fixture;
    // The generated text depends only on the request and the site, so one fixed time can serve as
    // its Last-Modified.
    return Document{PointDocument(site.base, text, point->where), site.startTime, kMetadataMaxAge};
}

// Takes the whole text or nothing: empty text, trailing characters and a number too large for int
// all give nullopt. A minus is accepted, as GridOf can number cells far west or south of an anchor
// below zero.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "{wfo}/{x},{y}" of /gridpoints/{wfo}/{x},{y}/stations.
Outcome AnswerStations(const Site& site, const simhttp::Request& request, std::string_view cell) {
    // For "FWD/100,100" slash is 3 and comma is 7. A comma ahead of the slash is refused because
    // the length comma - slash - 1 would wrap around.
    const size_t slash = cell.find('/');
    const size_t comma = cell.find(',');
    if (slash == std::string_view::npos || comma == std::string_view::npos || comma < slash)
        return NotFound(site, request.path);
    const std::string wfo(cell.substr(0, slash));
    const auto x = ParseInt(cell.substr(slash + 1, comma - slash - 1));
    const auto y = ParseInt(cell.substr(comma + 1));
    if (!x || !y || !IsSafeNamePart(wfo)) return NotFound(site, request.path);
    // One fixture serves all cells of an office. It is tried before the lookup, so it can also
    // stand for an office that kPlaces does not have.
    if (auto fixture = ReadFixture(site, "stations-" + wfo + ".json", kMetadataMaxAge))
        return *fixture;
    const Place* office = OfficeByWfo(wfo);
    if (office == nullptr)
        return ProblemReply(site, 404, "InvalidGridpoint", "Invalid Gridpoint",
                            "The forecast office " + wfo + " is not known");
    // The cursor's value does not matter; its presence alone asks for the later page.
    const bool laterPage = request.query.count("cursor") != 0;
    return Document{StationsDocument(site.base, {office, *x, *y}, laterPage), site.startTime,
                    kMetadataMaxAge};
}

// The point's own fixture, else the default one, else nothing active.
Outcome ActiveAlerts(const Site& site, const std::string& pointText, std::optional<LatLon> point) {
    // AnswerAlerts has put pointText through IsSafeNamePart before it becomes part of a file name
    // here; without a point it is empty and not used.
    if (point)
        if (auto fixture = ReadFixture(site, "alerts-" + pointText + ".json", site.alertsMaxAge))
            return *fixture;
    if (auto fixture = ReadFixture(site, "alerts-default.json", site.alertsMaxAge)) return *fixture;
    return Document{EmptyAlertsDocument(point), site.startTime, site.alertsMaxAge};
}

Outcome AnswerAlerts(const Site& site, const simhttp::Request& request) {
    const auto& query = request.query;
    if (query.count("limit") != 0)
        return BadParameter(site, "limit", "Limit is not a valid parameter for active alerts");
    const auto point = query.find("point");
    if (point == query.end()) return ActiveAlerts(site, {}, std::nullopt);
    if (query.count("zone") != 0 || query.count("area") != 0)
        return BadParameter(site, "point", "Point cannot be combined with zone or area");
    const auto parsed = IsSafeNamePart(point->second) ? ParsePoint(point->second) : std::nullopt;
    if (!parsed) return BadParameter(site, "point", "Invalid point: " + point->second);
    return ActiveAlerts(site, point->second, parsed->where);
}

}  // namespace

// The same status goes into the response and into the JSON body, so the two agree. The headers
// start out empty; callers that add some write whole lines, line ending included.
Reply ProblemReply(const Site& site, int status, const std::string& type, const std::string& title,
                   const std::string& detail) {
    return {status, kProblemType, ProblemDocument(site.base, {status, type, title, detail, {}}),
            ""};
}

Outcome Route(const simhttp::Request& request, const Site& site) {
    if (request.method != "GET") {
        Reply reply = ProblemReply(site, 405, "MethodNotAllowed", "Method Not Allowed",
                                   request.method + " is not supported");
        reply.headers = "Allow: GET\r\n";
        return reply;
    }
    // value_or treats a missing header and an empty one alike.
    if (simhttp::HeaderValue(request, "User-Agent").value_or("").empty())
        return ProblemReply(site, 403, "MissingUserAgent", "Missing User Agent",
                            "A User Agent is required to identify your application. Please "
                            "include a User Agent header in your request.");
    const std::string path = nws::PercentDecode(request.path);
    // Points into path, which must stay alive and unchanged until the handlers return.
    const std::string_view view = path;
    if (view.starts_with(kPointsPrefix))
        return AnswerPoint(site, std::string(view.substr(kPointsPrefix.size())));
    // The size check is needed because prefix and suffix can share a slash: /gridpoints/stations
    // has 20 characters while the two together have 21, and the length passed to substr would wrap
    // around.
    if (view.starts_with(kGridPrefix) && view.ends_with(kStationsSuffix) &&
        view.size() > kGridPrefix.size() + kStationsSuffix.size())
        return AnswerStations(site, request,
                              view.substr(kGridPrefix.size(), view.size() - kGridPrefix.size() -
                                                                  kStationsSuffix.size()));
    if (path == "/alerts/active") return AnswerAlerts(site, request);
    return NotFound(site, path);
}

}  // namespace nwssim
