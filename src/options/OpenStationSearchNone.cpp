#include "options/OpenStationSearch.h"

namespace sb {

// Built when the tree has no station search: the button still records a change.
void OpenStationSearch(Program&, StationSearchHost&) {}

}  // namespace sb
