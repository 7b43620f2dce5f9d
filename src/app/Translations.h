#pragma once
#include <QCoreApplication>
#include <QString>

namespace sb::app {

// Installs the program's own translation for the first of the user's languages that has one
// (QLocale's UI languages: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG), and Qt's own
// translation of its standard buttons for that same language. Returns the language loaded
// ("es"), or an empty string when the program stays in English.
QString InstallTranslations(QCoreApplication& app);

}  // namespace sb::app
