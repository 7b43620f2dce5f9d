#pragma once
#include <QTimer>
#include <optional>

#include "options/OptionsPage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace sb {

struct Program;

// The connection option and the proxy login.
class InternetPage final : public OptionsPage {
    Q_OBJECT
public:
    InternetPage(Program& program, OptionsState& state, QWidget* parent);
    void Load() override;
    void Save() override;

    QCheckBox* onlyWhenConnectedCheck;  // only download when connected
    QLineEdit* proxyUserNameEdit;
    QLineEdit* proxyPasswordEdit;
    QLabel* passwordUnreadNote;  // shown only while the secret service could not be read
    QLabel* keyringNote;         // what the keyring is doing with the password

private:
    void SaveUserName();
    void SavePassword();
    void ShowSavedPassword(const std::optional<QString>& saved, const QString& legacy);
    void PasswordStored(bool stored, const QString& failure);
    void StartWaiting(const QString& note);
    void StopWaiting();

    // Until the secret service has answered, the empty box stands for an unknown password.
    bool passwordUnread_ = true;
    bool readPending_ = false;
    int writesPending_ = 0;
    bool saving_ = false;  // an answer now is part of this Apply's notices
    QTimer waitNotice_;    // a keyring that answers at once never shows the note
    QString waitNoteText_;

    Program& program_;
};

inline const QString kPasswordUnreadNote = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage", "The saved password could not be read from the keyring."));
inline const QString kWaitingToStoreNote = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage", "Waiting for the keyring: answer its prompt to store the password."));
inline const QString kWaitingToReadNote = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage", "Waiting for the keyring: answer its prompt to read the saved password."));
inline const QString kStoredNote =
    QStringLiteral(QT_TRANSLATE_NOOP("sb::InternetPage", "The password is stored in the keyring."));

inline const QString kUserNameNotStorableMessage = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::InternetPage",
    "The proxy user name contains a character that cannot be stored.\r\n\r\n"
    "Please use letters, digits and common punctuation only. The user name has not been "
    "saved."));

}  // namespace sb
