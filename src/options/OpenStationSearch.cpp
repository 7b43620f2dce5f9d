/*
 * Hands the call straight on to the search's own ShowStationSearch.
 */
#include "options/OpenStationSearch.h"

#include "search/ShowSearch.h"

namespace sb {

void OpenStationSearch(const Program& program, StationSearchHost& host) {
    ShowStationSearch(program, host);
}

}  // namespace sb
