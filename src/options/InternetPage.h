#pragma once
#include "options/OptionsPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace sb {

// The connection option and the proxy login.
class InternetPage final : public OptionsPage {
    Q_OBJECT
public:
    InternetPage(Program& program, OptionsState& state, QWidget* parent);
    void Load() override;
    void Save() override;

    QCheckBox* Check17;         // only download when connected
    QLineEdit* Text1;           // proxy user name
    QLineEdit* Text2;           // proxy password
    QLabel* lblPasswordUnread;  // shown only while the secret service could not be read

private:
    void SaveUserName();
    void SavePassword();
    bool passwordUnread_ = false;  // the empty box then stands for an unknown password
};

inline const QString kPasswordUnreadNote = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage", "The saved password could not be read from the keyring."));

inline const QString kUserNameNotStorableMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage",
    "The proxy user name contains a character that cannot be stored.\r\n\r\n"
    "Please use letters, digits and common punctuation only. The user name has not been "
    "saved."));

}  // namespace sb
