#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <optional>

#include "options/OptionsDialog.h"
#include "platform/XdgAutostart.h"
#include "program/Program.h"
#include "settings/StationList.h"
#include "support/FakeSeams.h"
#include "support/TestEnvironment.h"

namespace sb::test {

// The saved proxy password as the secret service reports it, waited for at most limitMs
// (nullopt also when it has not answered by then).
std::optional<QString> SavedProxyPassword(SecretStore& secrets, int limitMs = 10000);

// A Program in INI mode ("-id": Default.ini in its program folder) with its own user
// folder, data and config homes; the dialog under test is built on it.
class OptionsFixture : public ::testing::Test {
protected:
    OptionsFixture();
    ~OptionsFixture() override;

    OptionsDialog& Open();  // builds and shows a fresh dialog
    void Close();           // drops it
    // Values of section "Options" as the INI file on disk holds them (keys upper-cased).
    QMap<QString, QString> IniOptions() const;
    QString IniValue(const QString& key) const { return IniOptions().value(key.toUpper()); }
    QByteArray IniBytes() const;
    void Store(const QString& key, const QString& value);  // through the settings store
    void WriteStationFile(const QStringList& entries) const;
    QStringList StationFileLines() const;
    QString AutostartEntry() const;

    static QString Entry(const QString& display, const QString& code = "75201");

    // Drives widgets the way a person does.
    static void Click(QAbstractButton* button);
    static void Pick(QComboBox* combo, const QString& text);
    void PickTab(const QString& caption);
    void TypeInto(QWidget* box, const QString& text);
    void CloseNextModal();

    TestProgram t;
    Program& p = t.program;
    platform::XdgAutostart autostart;
    QString root;
    std::unique_ptr<OptionsDialog> dialog;

private:
    void CloseModalWhenShown(int attempts);
    std::unique_ptr<EnvGuard> dataHome_;
    std::unique_ptr<EnvGuard> configHome_;
};

}  // namespace sb::test
