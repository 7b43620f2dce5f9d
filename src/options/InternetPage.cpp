#include "options/InternetPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "options/ProxySecret.h"
#include "options/Scramble.h"
#include "program/Program.h"
#include "settings/IniOpenSave.h"

namespace sb {
namespace {

// Long enough for a keyring that is open to answer unseen.
constexpr int kWaitNoticeDelayMs = 400;

// What became of one applied password: an older scrambled copy goes only once the secret
// store holds its successor. Returns what the user must hear, "" when all went well.
QString FinishStore(SettingsState& settings, const SecretAnswer& answer, bool emptied) {
    if (answer.outcome == SecretOutcome::Found)
        IniOpenSave::WriteSetting(settings, keys::kProxyPassword, QString());
    // Only a password that is kept nowhere is told; a removal that failed loses nothing.
    return emptied ? QString() : proxysecret::StoreFailureMessage(answer);
}

void Tell(UserPrompts& prompts, const QString& failure) {
    if (!failure.isEmpty()) prompts.MessageBox(failure, PromptButtons::Ok, PromptIcon::Warning);
}

QLineEdit* MakeLineEdit(QWidget* parent, const char* name) {
    auto* text = new QLineEdit(parent);
    text->setObjectName(QString::fromLatin1(name));
    return text;
}

}  // namespace

InternetPage::InternetPage(Program& program, OptionsState& state, QWidget* parent)
    : OptionsPage(state, parent), program_(program) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Internet"));
    pagelayout::AddGroupHeader(layout, tr("Connection"));
    onlyWhenConnectedCheck =
        new QCheckBox(tr("Only attempt to &download data when an Internet"), this);
    onlyWhenConnectedCheck->setObjectName("onlyWhenConnectedCheck");
    layout->addWidget(onlyWhenConnectedCheck);
    pagelayout::AddContinuationLine(layout, tr("connection is found."));
    pagelayout::AddNote(layout,
                        tr("This option should only be enabled if you are using an Internet "
                           "connection that is not \"always-on\" (e.g. dial-up)."),
                        1);

    pagelayout::AddGroupHeader(layout, tr("Proxy Server"));
    pagelayout::AddNote(layout, tr("Enter your proxy server settings below if you connect to the "
                                   "Internet via a proxy server."));
    auto* form = new QFormLayout;
    proxyUserNameEdit = MakeLineEdit(this, "proxyUserNameEdit");
    proxyPasswordEdit = MakeLineEdit(this, "proxyPasswordEdit");
    proxyPasswordEdit->setEchoMode(QLineEdit::Password);
    proxyPasswordEdit->setStyleSheet("lineedit-password-character: 42");  // one "*" per character
    form->addRow(tr("&Username:"), proxyUserNameEdit);
    form->addRow(tr("Passw&ord:"), proxyPasswordEdit);
    layout->addLayout(form);
    passwordUnreadNote = pagelayout::AddNote(layout, tr(qUtf8Printable(kPasswordUnreadNote)));
    passwordUnreadNote->setObjectName("passwordUnreadNote");
    passwordUnreadNote->setVisible(false);
    keyringNote = pagelayout::AddNote(layout, QString());
    keyringNote->setObjectName("keyringNote");
    keyringNote->setVisible(false);
    layout->addStretch(1);

    waitNotice_.setSingleShot(true);
    waitNotice_.setInterval(kWaitNoticeDelayMs);
    connect(&waitNotice_, &QTimer::timeout, this, [this] {
        keyringNote->setText(waitNoteText_);
        keyringNote->setVisible(true);
    });
    connect(onlyWhenConnectedCheck, &QCheckBox::toggled, this, &InternetPage::Changed);
    connect(proxyUserNameEdit, &QLineEdit::textChanged, this, &InternetPage::Changed);
    connect(proxyPasswordEdit, &QLineEdit::textChanged, this, &InternetPage::Changed);
}

void InternetPage::Load() {
    auto read = [&](const SettingKey& key) {
        return IniOpenSave::ReadSetting(program_.settings, key);
    };
    onlyWhenConnectedCheck->setChecked(read(keys::kOnlyDownloadWhenConnected) == "True");
    proxyUserNameEdit->setText(
        scramble::UnscrambleText(read(keys::kProxyUsername)).value_or(QString()));
    const QString legacy = scramble::UnscrambleText(read(keys::kProxyPassword)).value_or(QString());
    passwordUnread_ = true;
    readPending_ = true;
    StartWaiting(tr(qUtf8Printable(kWaitingToReadNote)));
    proxysecret::ReadProxyPassword(
        *program_.seams.secrets,
        [page = QPointer<InternetPage>(this), legacy](const std::optional<QString>& saved) {
            if (page) page->ShowSavedPassword(saved, legacy);
        });
}

void InternetPage::ShowSavedPassword(const std::optional<QString>& saved, const QString& legacy) {
    readPending_ = false;
    if (writesPending_ == 0) StopWaiting();
    passwordUnread_ = !saved;
    passwordUnreadNote->setVisible(passwordUnread_);
    // Typed while the keyring was asked: the typing wins.
    if (proxyPasswordEdit->isModified()) return;
    // A password left scrambled in the store by an older version is offered once more,
    // so the next Apply moves it into the secret service. Not when the service could not
    // be read: the entry there may be newer than the scrambled one.
    QString password = saved.value_or(QString());
    if (saved && saved->isEmpty()) password = legacy;
    const QSignalBlocker quiet(proxyPasswordEdit);  // filling the box is no edit
    proxyPasswordEdit->setText(password);
}

void InternetPage::Save() {
    IniOpenSave::WriteSetting(program_.settings, keys::kOnlyDownloadWhenConnected,
                              onlyWhenConnectedCheck->isChecked() ? "True" : "False");
    SaveUserName();
    SavePassword();
}

void InternetPage::SaveUserName() {
    const std::optional<QString> scrambled = scramble::ScrambleText(proxyUserNameEdit->text());
    if (!scrambled) {
        state_.notices << tr(qUtf8Printable(kUserNameNotStorableMessage));
        return;
    }
    IniOpenSave::WriteSetting(program_.settings, keys::kProxyUsername, *scrambled);
    program_.proxy.userName = proxyUserNameEdit->text();
}

void InternetPage::SavePassword() {
    // Unless the user typed a new one, an unread password stays where it is.
    if (passwordUnread_ && !proxyPasswordEdit->isModified()) return;
    const QString password = proxyPasswordEdit->text();
    proxysecret::SetProxyPassword(program_.proxy, password);
    if (password.isEmpty())
        IniOpenSave::WriteSetting(program_.settings, keys::kProxyPassword, QString());
    ++writesPending_;
    StartWaiting(tr(qUtf8Printable(kWaitingToStoreNote)));
    saving_ = true;
    // The answer may come after the dialog has closed; it is reported all the same.
    proxysecret::StoreProxyPassword(
        *program_.seams.secrets, password,
        [&settings = program_.settings, &prompts = *program_.seams.prompts,
         page = QPointer<InternetPage>(this),
         emptied = password.isEmpty()](const SecretAnswer& answer) {
            const QString failure = FinishStore(settings, answer, emptied);
            const bool stored = answer.outcome == SecretOutcome::Found && !emptied;
            if (page)
                page->PasswordStored(stored, failure);
            else
                Tell(prompts, failure);
        });
    saving_ = false;
}

void InternetPage::PasswordStored(bool stored, const QString& failure) {
    const bool noteShown = !keyringNote->isHidden();
    if (--writesPending_ == 0 && !readPending_) StopWaiting();
    if (stored && noteShown) {
        keyringNote->setText(tr(qUtf8Printable(kStoredNote)));
        keyringNote->setVisible(true);
    }
    if (saving_ && !failure.isEmpty())
        state_.notices << failure;
    else
        Tell(*program_.seams.prompts, failure);
}

void InternetPage::StartWaiting(const QString& note) {
    waitNoteText_ = note;
    if (!keyringNote->isHidden()) keyringNote->setText(note);
    waitNotice_.start();
}

void InternetPage::StopWaiting() {
    waitNotice_.stop();
    keyringNote->setVisible(false);
}

}  // namespace sb
