// The windows in the user's language: ctest runs this once per LANGUAGE, and
// SB_EXPECT_LANGUAGE says which language the program should have chosen ("es", or "en" for
// the English source texts).
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include "alerts/AlertNotice.h"
#include "app/Translations.h"
#include "gui/options/OptionsFixture.h"
#include "links/AboutDialog.h"
#include "options/GeneralPage.h"
#include "search/StationSearchDialog.h"
#include "settings/IniOpenSave.h"
#include "tray/TrayController.h"

namespace sb::test {
namespace {

// Builds the program's windows in the language chosen for the process and compares their texts
// with the wording for that language. SetUp installs the translations before a test body runs and
// stops the test if another language came back. The tests then share one pattern: open a dialog, a
// menu or a notice, read its text, and compare it with Expected(), which picks one of two
// literals. Stored settings and the feed's own words are checked to stay as they are in both runs.
bool ExpectSpanish() { return qEnvironmentVariable("SB_EXPECT_LANGUAGE") == u"es"; }

// The program's choice, made once per process as at start-up.
const QString& InstalledLanguage() {
    // The static's initialiser runs on the first call, so later tests in the process reuse the
    // stored answer and do not install the translations a second time. The application object must
    // already exist, since instance() is dereferenced.
    static const QString language = app::InstallTranslations(*QCoreApplication::instance());
    return language;
}

// Decodes as UTF-8 because the Spanish literals hold accented letters, as in "versión", which
// Latin-1 decoding would garble.
QString Expected(const char* english, const char* spanish) {
    return QString::fromUtf8(ExpectSpanish() ? spanish : english);
}

class TranslatedWindows : public OptionsFixture {
protected:
    // For English the installed language is reported as an empty string, not "en". A failed
    // assertion here keeps the test body from running.
    void SetUp() override { ASSERT_EQ(InstalledLanguage(), ExpectSpanish() ? "es" : ""); }
};

TEST_F(TranslatedWindows, OptionsDialogShowsTheLanguageAndStoresTheEnglishValue) {
    OptionsDialog& options = Open();
    EXPECT_EQ(options.windowTitle(),
              Expected("Options - Stormbell Alerts", "Opciones - Stormbell Alerts"));
    EXPECT_EQ(options.tabs->tabText(2), Expected("Alert Filters", "Filtros de alertas"));
    EXPECT_EQ(options.cancelButton->text(), Expected("Cancel", "Cancelar"));
    // text() keeps the & mark, so the shortcut letter is compared too: R in English, O in Spanish.
    EXPECT_EQ(options.generalPage->retrieveAtStartupCheck->text(),
              Expected("&Retrieve severe alerts", "&Obtener alertas de tiempo severo"));

    QComboBox* interval = options.generalPage->autoUpdateIntervalCombo;
    EXPECT_EQ(interval->currentText(), Expected("Every 15 minutes", "Cada 15 minutos"));
    // The entry is picked by the text on display, so the Spanish run chooses "Cada 2 horas" and
    // must still find "Every 2 hours" stored after Apply. The English run alone could not tell a
    // stored caption from a stored value.
    Pick(interval, Expected("Every 2 hours", "Cada 2 horas"));
    Click(options.applyButton);
    EXPECT_EQ(IniValue("AutoUpdateInterval"), "Every 2 hours") << "the settings keep English";
    // The page the settings remember is named in English whatever the tab says.
    PickTab(Expected("Tray Icon", "Icono de la bandeja"));
    EXPECT_EQ(IniValue("LastOption"), "TrayIcon");
}

TEST_F(TranslatedWindows, SearchDialogShowsTheLanguage) {
    Open();
    // Open() has to come first: the search dialog is built on the fixture's options dialog, which
    // is dereferenced here.
    StationSearchDialog search(p, *dialog, nullptr, dialog.get());
    EXPECT_EQ(search.windowTitle(), Expected("Station Search - Stormbell Alerts",
                                             "Búsqueda de estaciones - Stormbell Alerts"));
    EXPECT_EQ(search.statusLabel->text(), Expected("Ready.", "Listo."));
    EXPECT_EQ(search.searchButton->text(), Expected("&Search", "&Buscar"));
}

TEST_F(TranslatedWindows, AboutBoxShowsTheLanguage) {
    AboutDialog about(p.addresses, p.seams);
    EXPECT_EQ(about.windowTitle(),
              Expected("About Stormbell Alerts", "Acerca de Stormbell Alerts"));
    EXPECT_EQ(about.placeDataLabel->text(),
              Expected("Place data: GeoNames (geonames.org), CC BY 4.0",
                       "Datos de lugares: GeoNames (geonames.org), CC BY 4.0"));
    EXPECT_EQ(about.okButton->text(), Expected("OK", "Aceptar"));
}

TEST_F(TranslatedWindows, TrayMenuShowsTheLanguage) {
    p.arguments = {"-id"};
    IniOpenSave::ChooseStorageMode(p.settings, p.arguments, p.programFolder, "");
    TrayController form(p);
    form.SetUpTrayMenu();
    // Looks an action up by its object name, which does not change with the language. A missing
    // action gives a text such as "<no exitItem>", so the comparison fails and names it instead of
    // dereferencing null.
    auto caption = [&](const char* name) {
        auto* action = form.PopupMenu()->findChild<QAction*>(QString::fromLatin1(name));
        return action ? action->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    };
    EXPECT_EQ(caption("optionsItem"), Expected("Options", "Opciones"));
    EXPECT_EQ(caption("exitItem"), Expected("Exit", "Salir"));
    EXPECT_EQ(caption("checkForNewVersionItem"),
              Expected("Check for New Version", "Buscar una versión nueva"));
}

TEST_F(TranslatedWindows, NotificationShowsTheLanguageAroundTheFeedsText) {
    StoredAlert plain;
    plain.title = "Tornado Warning";
    plain.code = "75201";
    const auto placeOf = [](const QString&) { return QStringLiteral("Dallas, TX"); };
    const alertnotice::Notice bare = alertnotice::DecideNotice({plain}, placeOf);
    EXPECT_TRUE(bare.text.startsWith(Expected("New severe weather alerts have been discovered.",
                                              "Se encontraron nuevas alertas de tiempo severo.")))
        << bare.text.toStdString();

    StoredAlert described = plain;
    described.extras[size_t(AlertExtra::Event)] = "Tornado Warning";
    // Two alerts give one title: the first is named and the rest are counted, 2 - 1 = 1, hence
    // "(and 1 more)".
    const alertnotice::Notice two = alertnotice::DecideNotice({described, described}, placeOf);
    // The event and the place are the feed's and stay as they came.
    EXPECT_EQ(two.title, QString::fromUtf8("Tornado Warning \u2013 Dallas, TX") +
                             Expected(" (and 1 more)", " (y 1 más)"));
}

// Qt's own buttons follow the program's language, and only when Qt has that translation.
TEST_F(TranslatedWindows, QtButtonsFollowTheProgramsLanguage) {
    // The button's caption comes from Qt's own catalogue, a separate file from the program's
    // translations. Without it a Spanish run would have no "Cancelar" to show, so that run is
    // skipped; the English run needs no such file.
    const bool qtHasSpanish =
        QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm");
    if (ExpectSpanish() && !qtHasSpanish) GTEST_SKIP() << "Qt's Spanish is not installed";
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), Expected("Cancel", "Cancelar"));
}

}  // namespace
}  // namespace sb::test
