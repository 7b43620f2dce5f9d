#pragma once
#include "options/OptionsPage.h"

class QCheckBox;
class QLabel;
class QComboBox;

namespace sb {

struct Program;

// Start-up choices, the place of the user files and the automatic retrieval interval.
class GeneralPage final : public OptionsPage {
    Q_OBJECT
public:
    GeneralPage(Program& program, OptionsState& state, QWidget* parent);
    void Load() override;
    void Save() override;

    QCheckBox* retrieveAtStartupCheck;
    QCheckBox* pauseBeforeRetrievingCheck;  // for 30 seconds
    QCheckBox* startAtLoginCheck;
    QCheckBox* userFilesInProgramFolderCheck;
    QComboBox* autoUpdateIntervalCombo;

private:
    void OnUserFilesPlaceToggled();
    QLabel* userFilesNote_ = nullptr;  // the line under its check box
    void SaveStartAtLogin();
    void SaveUserFilesLayout();
    void SaveAutoUpdateInterval();

    Program& program_;
};

}  // namespace sb
