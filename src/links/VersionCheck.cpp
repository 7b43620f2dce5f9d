#include "links/VersionCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "alerts/Downloader.h"
#include "config/BuildConfig.h"
#include "links/WebLinks.h"
#include "platform/ReadAtMost.h"
#include "platform/TempFiles.h"
#include "settings/IniOpenSave.h"

namespace sb {
namespace {

// The version file is one short line; anything longer is not one.
constexpr qint64 kMaxVersionFileBytes = 4096;

// An answer this long is an error page, not a version.
constexpr qsizetype kMaxVersionLength = 20;
// Anything bigger is read no further: it cannot trim down to a version.
constexpr qint64 kMaxAnswerBytes = 64 * 1024;
// "SBA" leftovers are swept by the exit sequence should the program die mid-check.
constexpr const char* kTempPrefix = "SBA";

constexpr const char* kContext = "sb::VersionCheck";
constexpr const char* kUpToDateMessage =
    QT_TRANSLATE_NOOP("sb::VersionCheck", "You are using the latest version of Stormbell Alerts.");
constexpr const char* kFailureMessage = QT_TRANSLATE_NOOP(
    "sb::VersionCheck",
    "The attempt to check for an updated version of Stormbell Alerts failed!\r\n\r\n"
    "Please visit Brightfold to check for a new version.");

QString OfferMessage(const QString& version) {
    return QCoreApplication::translate(
               "sb::VersionCheck",
               "Stormbell Alerts v%1 is available!  Would you like to download it now?")
        .arg(version);
}

struct TransferFiles {
    QString data;
    QString status;
    bool usable() const { return !data.isEmpty() && !status.isEmpty(); }
};

void DeleteTransferFiles(const TransferFiles& files) {
    downloader::DeleteFileQuietly(files.data);
    downloader::DeleteFileQuietly(files.status);
}

// Truncates (or creates) the file; false when it cannot be written.
bool CanWrite(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

// The fixed names in the program folder when both can be written there; otherwise a pair of
// fresh files in the temporary folder, so a read-only installation can still check.
TransferFiles ChooseTransferFiles(const QString& programFolder) {
    const TransferFiles fixed{programFolder + QStringLiteral("/che.wt"),
                              programFolder + QStringLiteral("/chet.wt")};
    if (!programFolder.isEmpty() && CanWrite(fixed.data) && CanWrite(fixed.status)) return fixed;
    if (!programFolder.isEmpty()) DeleteTransferFiles(fixed);  // whichever of the two was made
    const QString prefix = QString::fromLatin1(kTempPrefix);
    return {tempfiles::NewFile(prefix), tempfiles::NewFile(prefix)};
}

std::optional<QString> ReadVersionText(const QString& dataFile) {
    QFile file(dataFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxAnswerBytes) return std::nullopt;
    const QString text =
        QString::fromLatin1(platform::ReadAtMost(file, kMaxVersionFileBytes)).trimmed();
    if (text.size() > kMaxVersionLength) return std::nullopt;
    return text;
}

// The offered version, or nullopt when the check failed. dl leaves the data file empty on a
// failed transfer, so its status decides before the content is looked at.
std::optional<QString> FetchOfferedVersion(const Program& program, const TransferFiles& files) {
    if (!files.usable()) return std::nullopt;
    const QString url = program.addresses.makerSiteUrl + QStringLiteral("/SBAlerts.txt");
    if (!downloader::Download(downloader::SetupFor(program), url, files.data, files.status)
             .succeeded)
        return std::nullopt;
    return ReadVersionText(files.data);
}

QString OwnVersion(SettingsState& settings) {
    const QString stored = IniOpenSave::ReadSetting(settings, keys::kVersion).trimmed();
    return stored.isEmpty() ? QString::fromLatin1(build::kVersion) : stored;
}

// Digits and single dots only: "1", "1.0.3"; never "", "1.", ".1" or "1..2".
std::optional<QStringList> VersionParts(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    if (!pattern.match(text).hasMatch()) return std::nullopt;
    return text.split(u'.');
}

// Compares two digit strings by value, however long they are.
int CompareNumbers(QString a, QString b) {
    while (a.size() > 1 && a.startsWith(u'0')) a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(u'0')) b.remove(0, 1);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

void Tell(const Seams& seams, const char* text, PromptIcon icon) {
    seams.prompts->MessageBox(QCoreApplication::translate(kContext, text), PromptButtons::Ok, icon,
                              true);
}

void OfferDownload(const Seams& seams, const AddressSettings& addresses, const QString& version) {
    const PromptAnswer answer = seams.prompts->MessageBox(
        OfferMessage(version), PromptButtons::YesNo, PromptIcon::Information, true);
    if (answer == PromptAnswer::Yes)
        weblinks::OpenUrl(seams, weblinks::NewVersionPageUrl(addresses));
}

}  // namespace

bool IsNewerVersion(const QString& offered, const QString& running) {
    const auto offeredParts = VersionParts(offered);
    const auto runningParts = VersionParts(running);
    if (!offeredParts || !runningParts) return false;
    const qsizetype count = std::max(offeredParts->size(), runningParts->size());
    const QString zero = QStringLiteral("0");
    for (qsizetype i = 0; i < count; ++i) {
        const int order =
            CompareNumbers(offeredParts->value(i, zero), runningParts->value(i, zero));
        if (order != 0) return order > 0;
    }
    return false;
}

void CheckForNewVersion(Program& program) {
    if (program.addresses.makerSiteUrl.isEmpty()) return;  // no site, no version file
    const TransferFiles files = ChooseTransferFiles(program.programFolder);
    const std::optional<QString> offered = FetchOfferedVersion(program, files);
    // Gone before any message box opens, so a program ended meanwhile leaves nothing behind.
    DeleteTransferFiles(files);
    if (!offered)
        Tell(program.seams, kFailureMessage, PromptIcon::Warning);
    else if (IsNewerVersion(*offered, OwnVersion(program.settings)))
        OfferDownload(program.seams, program.addresses, *offered);
    else
        Tell(program.seams, kUpToDateMessage, PromptIcon::Information);
}

}  // namespace sb
