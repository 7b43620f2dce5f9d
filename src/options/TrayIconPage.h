#pragma once
#include <QIcon>
#include <optional>

#include "options/OptionsPage.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace sb {

// The two tray pictures and the click actions.
class TrayIconPage final : public OptionsPage {
    Q_OBJECT
public:
    TrayIconPage(Program& program, OptionsState& state, QWidget* parent);
    void Load() override;
    void Save() override;

    QLabel* Image4;  // normal icon preview
    QPushButton* Command3;
    QPushButton* Command4;
    QLabel* Image8;  // alert icon preview
    QPushButton* Command12;
    QPushButton* Command11;
    QComboBox* SingleClickCombo;
    QComboBox* DoubleClickCombo;

    QIcon Image4Picture() const { return image4Picture_; }
    QIcon Image8Picture() const { return image8Picture_; }

private:
    void Command3_Click();
    void Command12_Click();
    void Command4_Click();
    void Command11_Click();
    // Asks for an icon file; the chosen path, or nullopt when cancelled.
    std::optional<QString> ChooseIconFile();
    void ShowPicture(QLabel* preview, QIcon& picture, const QIcon& icon);
    void DescribeIconControls();

    QIcon image4Picture_;
    QIcon image8Picture_;
};

}  // namespace sb
