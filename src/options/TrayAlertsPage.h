#pragma once
#include "options/OptionsPage.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace sb {

// How new alerts are announced: the balloon and the sound.
class TrayAlertsPage final : public OptionsPage {
    Q_OBJECT
public:
    TrayAlertsPage(Program& program, OptionsState& state, QWidget* parent);
    void Load() override;
    void Save() override;

    QCheckBox* Check1;     // show the balloon
    QComboBox* Combo11;    // sound
    QPushButton* cmdTest;  // preview

private:
    void Combo11_Click();
    void cmdTest_Click();
    QString SoundsFolder() const;
};

inline const QString kNoSound = QStringLiteral("(None)");

}  // namespace sb
