#pragma once
#include "options/OptionsPage.h"

class QCheckBox;
class QLabel;
class QComboBox;

namespace sb {

// Start-up choices, the place of the user files and the automatic retrieval interval.
class GeneralPage final : public OptionsPage {
    Q_OBJECT
public:
    GeneralPage(Program& program, OptionsState& state, QWidget* parent);
    void Load() override;
    void Save() override;

    QCheckBox* Check4;   // retrieve at start-up
    QCheckBox* Check5;   // pause 30 seconds first
    QCheckBox* Check3;   // start at log-on
    QCheckBox* Check28;  // user files in the program folder
    QComboBox* Combo2;   // interval

private:
    void Check28_Click();
    QLabel* userFilesNote_ = nullptr;  // the line under Check28
    void SaveStartWithWindows();
    void SaveUserFilesLayout();
    void SaveAutoUpdateInterval();
};

}  // namespace sb
