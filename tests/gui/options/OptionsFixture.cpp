/*
 * Sets up a Program whose user files, data and config homes lie below its program folder, and
 * gives tests the means to work the dialog and inspect the results. The constructor settles paths
 * and storage mode before a test can build a dialog; Open() and Close() then control the dialog's
 * life. Store() writes through the settings store, while the INI and station readers go to the
 * files on disk, so they see what was really saved. The input helpers send Qt mouse and key
 * events; a failed ASSERT in one leaves only that helper, and the test itself goes on.
 */
#include "OptionsFixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTabBar>
#include <QTimer>

#include "Artwork.h"
#include "options/ProxySecret.h"
#include "settings/IniOpenSave.h"
#include "settings/ProfileDocument.h"

namespace sb::test {

// The outer optional says whether an answer came, the inner one whether it held a password.
std::optional<QString> SavedProxyPassword(SecretStore& secrets, int limitMs) {
    auto saved = std::make_shared<std::optional<std::optional<QString>>>();
    QEventLoop loop;
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    proxysecret::ReadProxyPassword(secrets, [saved, &loop](const std::optional<QString>& read) {
        *saved = read;
        loop.quit();
    });
    // If the callback already ran during the call, its quit() came before the loop started and had
    // no effect; entering now would wait out the whole limit.
    if (!*saved) loop.exec();
    // No answer in time and no saved password both come back as nullopt.
    return saved->value_or(std::nullopt);
}

OptionsFixture::OptionsFixture() {
    root = p.programFolder;
    dataHome_ = std::make_unique<EnvGuard>("XDG_DATA_HOME", (root + "/data").toUtf8());
    // AutostartEntry reads its file below this folder.
    configHome_ = std::make_unique<EnvGuard>("XDG_CONFIG_HOME", (root + "/config").toUtf8());
    p.seams.autostart = &autostart;
    // Has to be set before ChooseStorageMode, which is given these arguments.
    p.arguments = {"-id"};
    IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder,
                                   IniOpenSave::DefaultUserStorePath());
    p.userFiles.userFolder = root + "/data/StormbellAlerts";
    // Opening a QFile for writing does not create missing folders, and WriteStationFile writes
    // here.
    QDir().mkpath(p.userFiles.userFolder);
    p.trayIcon.normalPicture = p.trayIcon.builtInNormalPicture = artwork::TrayNormalIcon();
    p.trayIcon.alertPicture = p.trayIcon.builtInAlertPicture = artwork::TrayAlertIcon();
    p.trayActions.singleClickAction = "View National Severe Weather Alerts";
    p.trayActions.doubleClickAction = "No Action";
    p.trayActions.autoUpdateInterval = "Every 15 minutes";
}

// Members are destroyed in reverse order, which would drop the environment guards before the
// dialog. Closing here removes the dialog while they still hold.
OptionsFixture::~OptionsFixture() { Close(); }

// Closes an earlier dialog first, so a test may open twice and the second one loads the settings
// afresh.
OptionsDialog& OptionsFixture::Open() {
    Close();
    dialog = std::make_unique<OptionsDialog>(p, nullptr);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return *dialog;
}

void OptionsFixture::Close() {
    // A dialog already closed by OK or Cancel is hidden and is not rejected a second time.
    if (dialog && dialog->isVisible()) dialog->reject();
    dialog.reset();
}

QByteArray OptionsFixture::IniBytes() const {
    QFile file(p.programFolder + "/Default.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the file by itself instead of asking the settings store. A repeated key keeps its last
// value.
QMap<QString, QString> OptionsFixture::IniOptions() const {
    QMap<QString, QString> values;
    bool inOptions = false;
    const QString text = profiletext::DecodeFileBytes(IniBytes());
    for (QString line : text.split("\r\n")) {
        if (line.startsWith('[')) {
            inOptions = line.compare("[Options]", Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Only the first equals sign splits, so "Key=a=b" gives KEY the value "a=b". Lines without
        // a sign or without a key are skipped.
        if (inOptions && equals > 0)
            values.insert(line.left(equals).trimmed().toUpper(), line.mid(equals + 1));
    }
    return values;
}

void OptionsFixture::Store(const QString& key, const QString& value) {
    IniOpenSave::WriteSetting(p.settings, "Options", key, value);
}

// Replaces the whole file; an empty list leaves an empty file, not a missing one.
void OptionsFixture::WriteStationFile(const QStringList& entries) const {
    QFile file(stationlist::StationFilePath(p.userFiles.userFolder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (const QString& entry : entries) file.write(entry.toUtf8() + "\r\n");
}

QStringList OptionsFixture::StationFileLines() const {
    QFile file(stationlist::StationFilePath(p.userFiles.userFolder));
    if (!file.open(QIODevice::ReadOnly)) return {"<no file>"};
    QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    // The final line end leaves an empty piece: "A\r\nB\r\n" splits into A, B and "". An empty
    // file thus gives an empty list, distinct from "<no file>".
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QString OptionsFixture::AutostartEntry() const {
    QFile file(root + "/config/autostart/StormbellAlerts.desktop");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Entries differ only in display text and code; the other details are fixed.
QString OptionsFixture::Entry(const QString& display, const QString& code) {
    return stationlist::JoinStationEntry(display, {"KDAL", code, "32.84", "-96.85"});
}

void OptionsFixture::Click(QAbstractButton* button) {
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString() << " is out of sight";
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    // Check boxes and option buttons react on their box and caption, not on empty space
    // to the right of a stretched one.
    const bool boxed = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    // A box 200 wide is clicked at 8, one 10 wide at its middle, 5.
    const QPoint at = boxed ? QPoint(qMin(8, button->width() / 2), button->height() / 2)
                            : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

void OptionsFixture::Pick(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_TRUE(combo->isVisible()) << combo->objectName().toStdString() << " is out of sight";
    ASSERT_GE(row, 0) << text.toStdString();
    // Keyboard selection from the focused box, as a person without a mouse would.
    combo->setFocus();
    // Home goes to row 0 whatever was selected, so row 2 always takes two Downs.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(combo, Qt::Key_Down);
    // Notices a list that ignored or skipped a key.
    ASSERT_EQ(combo->currentText(), text);
}

void OptionsFixture::PickTab(const QString& caption) {
    QTabBar* tabs = dialog->tabs;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) != caption) continue;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        return;
    }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// Does not empty the box; a test that wants to replace the text clears it first.
void OptionsFixture::TypeInto(QWidget* box, const QString& text) {
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString() << " is out of sight";
    box->setFocus();
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        // QTest knows no keys beyond ASCII: send what a keyboard layout would.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

void OptionsFixture::CloseNextModal() {
    // The station search (or any modal dialog opened over this one) is cancelled as soon
    // as it shows.
    QTimer::singleShot(0, [this] { CloseModalWhenShown(50); });
}

// Looks again every 20 ms while attempts remain: 50 allow about a second.
void OptionsFixture::CloseModalWhenShown(int attempts) {
    QWidget* modal = QApplication::activeModalWidget();
    // The Options dialog itself may be the active modal and must stay open.
    if (modal && modal != dialog.get()) {
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        return;
    }
    if (attempts > 0)
        QTimer::singleShot(20, [this, attempts] { CloseModalWhenShown(attempts - 1); });
}

}  // namespace sb::test
