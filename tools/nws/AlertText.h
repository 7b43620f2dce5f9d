#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The texts of one alert as the forecaster wrote them, less what the product format adds.
namespace nws {

// The description without the product's AWIPS identifier ("SVRBGM") on a first line of its
// own, and without the blank lines that then lead it.
std::string DescriptionOf(const nlohmann::json& properties);

}  // namespace nws
