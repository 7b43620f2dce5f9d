#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Geo.h"

// The generated documents, in the shapes api.weather.gov answers with. `base` is this
// server's address ("http://127.0.0.1:8080"); every link in them points back at it.
namespace nwssim {

// GET /points/{lat},{lon}; pointText is the point as the URL wrote it.
std::string PointDocument(const std::string& base, const std::string& pointText, LatLon point);

// GET /gridpoints/{wfo}/{x},{y}/stations: twelve stations around the cell, not in order of
// distance. A later page (the request carries a cursor) is empty, as the API's last page is.
std::string StationsDocument(const std::string& base, const Grid& grid, bool laterPage);

// GET /alerts/active with nothing active; "updated" is a {{now}} template.
std::string EmptyAlertsDocument(std::optional<LatLon> point);

struct Problem {
    int status = 500;
    std::string type;  // the last part of https://api.weather.gov/problems/<type>
    std::string title;
    std::string detail;
    std::vector<std::pair<std::string, std::string>> parameterErrors;  // parameter, message
};

// An application/problem+json body with a fresh correlation id.
std::string ProblemDocument(const std::string& base, const Problem& problem);

}  // namespace nwssim
