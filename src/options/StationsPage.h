/*
 * Declares the page that edits the saved stations, with its widgets public so that the dialog can
 * reach the combo box.
 */
#pragma once
#include "options/OptionsPage.h"

class QPushButton;

namespace sb {

class StationComboBox;
class StationSearchHost;

// The saved weather stations; the file is written only when the dialog applies.
class StationsPage final : public OptionsPage {
    Q_OBJECT
public:
    // The host is kept by reference and must outlive the page.
    StationsPage(Program& program, OptionsState& state, StationSearchHost& host, QWidget* parent);
    void Load() override;
    void Save() override;
    void SetCombo1City(const QString& CityName);
    void EnableStationButtons(bool enabled);
    // The whole entries in box order, hidden fields included, with empty items left out.
    QStringList Entries() const;

    StationComboBox* Combo1;
    QPushButton* Command6;   // add
    QPushButton* Command23;  // edit
    QPushButton* Command7;   // remove
    QPushButton* Command5;   // remove all

private:
    void Command6_Click();
    void Command23_Click();
    void Command7_Click();
    void Command5_Click();

    StationSearchHost& host_;
};

// Both texts are stored untranslated and only marked for translation; they go through tr when the
// question is asked.
inline const QString kEditStationPrompt = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::StationsPage", "Edit the weather station below and press \"OK\" to save your changes."));
inline const QString kRemoveAllStationsQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::StationsPage", "Are you sure you want to remove all saved weather stations?"));
QString RemoveStationQuestion(const QString& name);

}  // namespace sb
