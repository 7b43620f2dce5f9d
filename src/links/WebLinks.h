#pragma once
#include <QString>

#include "program/Program.h"
#include "settings/StationList.h"

namespace sb::weblinks {

// Hands an address to the desktop's default browser or mail program; when that fails the
// user is told which address did not open.
void OpenUrl(const Seams& seams, const QString& address);

// The weather site's pages mean nothing to the NWS source, which has its own: the national
// page, and a point forecast at a station's latitude and longitude.
QString NationalAlertMapUrl(const AddressSettings& addresses, const StationListState& stations);
// A saved station's forecast page; with the NWS source, an entry without readable
// coordinates gets the national page.
QString StationPageUrl(const AddressSettings& addresses, const StationEntryParts& station);
// The page of the saved station with this location code; with the original feed the code
// alone names the page, so it need not be saved.
QString StationPageUrlForCode(const AddressSettings& addresses, const StationListState& stations,
                              const QString& code);
QString BugReportUrl(const AddressSettings& addresses);
QString SupportForumsUrl(const AddressSettings& addresses);
QString MakerHomeUrl(const AddressSettings& addresses);
QString SupportMakerUrl(const AddressSettings& addresses);
QString OptionsHelpUrl(const AddressSettings& addresses);
QString NewVersionPageUrl(const AddressSettings& addresses);
// The About box's credit: the NWS home page with the NWS source, else the weather site.
QString WeatherServiceLogoUrl(const AddressSettings& addresses);

}  // namespace sb::weblinks
