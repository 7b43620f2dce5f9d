#pragma once
#include <QString>

#include "program/Program.h"

namespace sb::weblinks {

// Hands an address to the desktop's default browser or mail program; errors are ignored.
void OpenUrl(Program& program, const QString& address);

QString NationalAlertMapUrl(const Program& program);
QString BugReportUrl(const AddressSettings& addresses);
QString SupportForumsUrl(const AddressSettings& addresses);
QString MakerHomeUrl(const AddressSettings& addresses);
QString SupportMakerUrl(const AddressSettings& addresses);
QString OptionsHelpUrl(const AddressSettings& addresses);
QString NewVersionPageUrl(const AddressSettings& addresses);
QString WeatherServiceLogoUrl(const AddressSettings& addresses);

}  // namespace sb::weblinks
