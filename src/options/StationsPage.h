/*
 * Declares the options page that lists the saved weather stations, with buttons to add, edit,
 * remove one or remove all, and the texts of its prompts. The page holds the program and the
 * search host by reference, so both must outlive it; frmOptions passes itself as the host.
 */
#pragma once
#include "options/OptionsPage.h"

class QPushButton;

namespace sb {

struct Program;

class StationComboBox;
class StationSearchHost;

// The saved weather stations; the file is written only when the dialog applies.
class StationsPage final : public OptionsPage {
    Q_OBJECT
public:
    StationsPage(Program& program, OptionsState& state, StationSearchHost& host, QWidget* parent);
    void Load() override;
    void Save() override;
    void SelectStation(const QString& entry);  // exactly that entry, if listed
    void EnableStationButtons(bool enabled);
    QStringList Entries() const;

    StationComboBox* stationCombo;
    QPushButton* addStationButton;
    QPushButton* editStationButton;
    QPushButton* removeStationButton;
    QPushButton* removeAllStationsButton;

private:
    void OnAddStationClicked();
    void OnEditStationClicked();
    void OnRemoveStationClicked();
    void OnRemoveAllStationsClicked();

    StationSearchHost& host_;

    Program& program_;
};

// QT_TRANSLATE_NOOP only marks a text for translation, so these constants hold the English source
// and need a lookup under "sb::StationsPage" to be shown translated.
inline const QString kEditStationPrompt = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::StationsPage", "Edit the weather station below and press \"OK\" to save your changes."));
inline const QString kRemoveAllStationsQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::StationsPage", "Are you sure you want to remove all saved weather stations?"));
QString RemoveStationQuestion(const QString& name);

}  // namespace sb
