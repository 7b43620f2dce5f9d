#include "app/Translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace sb::app {

QString InstallTranslations(QCoreApplication& app) {
    auto* own = new QTranslator(&app);
    if (!own->load(QLocale(), QStringLiteral("stormbell-alerts"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        delete own;
        return {};
    }
    app.installTranslator(own);
    // Qt's buttons follow the language the program found, not merely the first one asked
    // for: a user asking for a language we lack keeps English buttons beside English text.
    const QLocale found(own->language());
    auto* qt = new QTranslator(&app);
    if (qt->load(found, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
    return found.name().section(u'_', 0, 0);
}

}  // namespace sb::app
