#pragma once
#include <QIcon>
#include <optional>

#include "options/OptionsPage.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace sb {

struct Program;

// The two tray pictures and the click actions.
class TrayIconPage final : public OptionsPage {
    Q_OBJECT
public:
    TrayIconPage(Program& program, OptionsState& state, QWidget* parent);
    void Load() override;
    void Save() override;

    QLabel* trayIconPreview;
    QPushButton* selectTrayIconButton;
    QPushButton* resetTrayIconButton;
    QLabel* alertIconPreview;
    QPushButton* selectAlertIconButton;
    QPushButton* resetAlertIconButton;
    QComboBox* singleClickCombo;
    QComboBox* doubleClickCombo;

private:
    void OnSelectTrayIconClicked();
    void OnSelectAlertIconClicked();
    void OnResetTrayIconClicked();
    void OnResetAlertIconClicked();
    // Asks for an icon file; the chosen path, or nullopt when cancelled.
    std::optional<QString> ChooseIconFile();
    void ShowPicture(QLabel* preview, QIcon& picture, const QIcon& icon);
    void DescribeIconControls();

    QIcon trayIconPicture_;
    QIcon alertIconPicture_;

    Program& program_;
};

}  // namespace sb
