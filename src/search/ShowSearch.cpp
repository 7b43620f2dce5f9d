/*
 * Runs one station search as a modal dialog on the stack, so its state ends with the call; a null
 * browser factory is passed on.
 */
#include "search/ShowSearch.h"

#include "platform/WindowPlacement.h"
#include "search/MapBrowserLoader.h"
#include "search/frmSearch.h"

namespace sb {

void ShowSearchDialog(const Program& program, StationSearchHost& host) {
    MapBrowserFactory* browsers = search::LoadMapBrowserFactory(program.programFolder);
    frmSearch dialog(program, host, browsers, host.HostWindow());
    platform::PlaceOnPointerScreen(dialog);
    dialog.exec();
}

}  // namespace sb
