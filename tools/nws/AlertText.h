#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Vtec.h"

// The fields of one alert's properties as the forecaster wrote them, less what the product
// format adds.
namespace nws {

// The description without the product's AWIPS identifier ("SVRBGM") on a first line of its
// own, and without the blank lines that then lead it.
std::string DescriptionOf(const nlohmann::json& properties);

// The first value of a parameter ("NWSheadline"), "" when it has none.
std::string ParameterOf(const nlohmann::json& properties, const char* name);

// Its VTEC strings that read as VTEC, in order.
std::vector<Vtec> VtecsOf(const nlohmann::json& properties);

// "sent" of the properties or of a reference, 0 when missing or unreadable.
std::int64_t SentOf(const nlohmann::json& object);

}  // namespace nws
