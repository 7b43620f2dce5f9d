#include "links/WebLinks.h"

#include "config/BuildConfig.h"

namespace sb::weblinks {
namespace {

// The location code of an entry: the text between its first and its second "***".
QString CodeBetweenFirstSeparators(const QString& entry) {
    const QString separator = QStringLiteral("***");
    const qsizetype p = entry.indexOf(separator);
    if (p < 0) return {};
    const qsizetype q = entry.indexOf(separator, p + 1);
    if (q < 0) return {};
    return entry.mid(p + 3, q - p - 3);
}

}  // namespace

void OpenUrl(Program& program, const QString& address) { program.seams.urls->Open(address); }

QString NationalAlertMapUrl(const Program& program) {
    const AddressSettings& a = program.addresses;
    const QString base = a.weatherSiteUrl +
                         "/severe-weather/national-alert-map.html?zcode=" + a.siteReferralCode +
                         "&country=US&country_name=USA";
    if (program.stations.StationCount == 0 || program.stations.Stations.isEmpty()) return base;
    const QString code = CodeBetweenFirstSeparators(program.stations.Stations.first());
    return code.isEmpty() ? base : base + "&zip=" + code;
}

QString BugReportUrl(const AddressSettings& a) {
    return a.makerSiteUrl + "/Bug-Report.asp?Application=Stormbell Alerts&Version=" +
           QString::fromLatin1(build::kVersion);
}

QString SupportForumsUrl(const AddressSettings& a) {
    return a.makerSiteUrl + "/Forum/index.php?c=24";
}
QString MakerHomeUrl(const AddressSettings& a) { return a.makerSiteUrl; }
QString SupportMakerUrl(const AddressSettings& a) { return a.makerSiteUrl + "/Donate.asp"; }
QString OptionsHelpUrl(const AddressSettings& a) { return a.makerSiteUrl + "/Forum"; }
QString NewVersionPageUrl(const AddressSettings& a) {
    return a.makerSiteUrl + "/Stormbell-Alerts.asp";
}
QString WeatherServiceLogoUrl(const AddressSettings& a) {
    return a.weatherSiteUrl + "?zcode=" + a.siteReferralCode;
}

}  // namespace sb::weblinks
