#pragma once
#include "options/OptionsPage.h"

class QCheckBox;
class QLineEdit;

namespace sb {

// The connection option and the proxy login.
class InternetPage final : public OptionsPage {
    Q_OBJECT
public:
    InternetPage(Program& program, OptionsState& state, QWidget* parent);
    void Load() override;
    void Save() override;

    QCheckBox* Check17;  // only download when connected
    QLineEdit* Text1;    // proxy user name
    QLineEdit* Text2;    // proxy password

private:
    void SaveUserName();
    void SavePassword();
};

inline const QString kUserNameNotStorableMessage = QStringLiteral(
    "The proxy user name contains a character that cannot be stored.\r\n\r\n"
    "Please use letters, digits and common punctuation only. The user name has not been "
    "saved.");

}  // namespace sb
