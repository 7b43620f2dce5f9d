#pragma once
#include <string>

// Alert answers that are valid JSON yet hostile to the translation behind them.
namespace nwssim {

// One product keeping 500 events in force, with a description of a mebibyte: copied once
// per event it would be half a gigabyte.
std::string AmplifyingAlerts();

// A collection whose entries are no alerts at all (numbers, strings, null, bare objects).
std::string EntriesThatAreNoAlerts();

}  // namespace nwssim
