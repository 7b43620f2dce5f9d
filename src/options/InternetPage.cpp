/*
 * Edits the download condition and the proxy login. The user name is kept scrambled in the
 * settings, while the password goes to the secret store, and Save also updates program_.proxy so
 * the running program uses the new login. passwordUnread_ links Load to SavePassword: it records
 * that the empty box stands for a password that could not be read, which must not be taken for a
 * wish to remove it. Failures to save are not shown here but added to state_.notices.
 */
#include "options/InternetPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "options/ProxySecret.h"
#include "options/Scramble.h"
#include "program/Program.h"
#include "settings/IniOpenSave.h"

namespace sb {
namespace {

QLineEdit* MakeText(QWidget* parent, const char* name) {
    auto* text = new QLineEdit(parent);
    text->setObjectName(QString::fromLatin1(name));
    return text;
}

}  // namespace

InternetPage::InternetPage(Program& program, OptionsState& state, QWidget* parent)
    : OptionsPage(program, state, parent) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Internet"));
    pagelayout::AddGroupHeader(layout, tr("Connection"));
    Check17 = new QCheckBox(tr("Only attempt to &download data when an Internet"), this);
    Check17->setObjectName("Check17");
    layout->addWidget(Check17);
    pagelayout::AddContinuationLine(layout, tr("connection is found."));
    pagelayout::AddNote(layout,
                        tr("This option should only be enabled if you are using an Internet "
                           "connection that is not \"always-on\" (e.g. dial-up)."),
                        1);

    pagelayout::AddGroupHeader(layout, tr("Proxy Server"));
    pagelayout::AddNote(layout, tr("Enter your proxy server settings below if you connect to the "
                                   "Internet via a proxy server."));
    auto* form = new QFormLayout;
    Text1 = MakeText(this, "Text1");
    Text2 = MakeText(this, "Text2");
    Text2->setEchoMode(QLineEdit::Password);
    Text2->setStyleSheet("lineedit-password-character: 42");  // one "*" per character
    form->addRow(tr("&Username:"), Text1);
    form->addRow(tr("Passw&ord:"), Text2);
    layout->addLayout(form);
    lblPasswordUnread = pagelayout::AddNote(layout, tr(qUtf8Printable(kPasswordUnreadNote)));
    lblPasswordUnread->setObjectName("lblPasswordUnread");
    lblPasswordUnread->setVisible(false);
    layout->addStretch(1);

    // These signals also fire when Load fills the fields, so Changed can be emitted before the
    // user has edited anything.
    connect(Check17, &QCheckBox::toggled, this, &InternetPage::Changed);
    connect(Text1, &QLineEdit::textChanged, this, &InternetPage::Changed);
    connect(Text2, &QLineEdit::textChanged, this, &InternetPage::Changed);
}

void InternetPage::Load() {
    auto read = [&](const SettingKey& key) {
        return IniOpenSave::ReadSetting(program_.settings, key);
    };
    Check17->setChecked(read(keys::kOnlyDownloadWhenConnected) == "True");
    // A stored name that cannot be unscrambled is shown as an empty box.
    Text1->setText(scramble::UnscrambleText(read(keys::kProxyUsername)).value_or(QString()));
    // Three results matter here: a password, an empty string when none is saved, and nullopt when
    // the store could not be read. Only the last sets passwordUnread_.
    const std::optional<QString> saved = proxysecret::ReadProxyPassword(*program_.seams.secrets);
    passwordUnread_ = !saved;
    lblPasswordUnread->setVisible(passwordUnread_);
    // A password left scrambled in the store by an older version is offered once more,
    // so the next Apply moves it into the secret service. Not when the service could not
    // be read: the entry there may be newer than the scrambled one.
    QString password = saved.value_or(QString());
    if (saved && saved->isEmpty())
        password = scramble::UnscrambleText(read(keys::kProxyPassword)).value_or(QString());
    // setText also resets the modified mark of the box, which SavePassword relies on to tell
    // typing from loading.
    Text2->setText(password);
}

void InternetPage::Save() {
    IniOpenSave::WriteSetting(program_.settings, keys::kOnlyDownloadWhenConnected,
                              Check17->isChecked() ? "True" : "False");
    SaveUserName();
    SavePassword();
}

void InternetPage::SaveUserName() {
    // A character such as the euro sign, code 8364, cannot be scrambled. The settings and
    // program_.proxy then both keep the previous name, and the user gets a notice.
    const std::optional<QString> scrambled = scramble::ScrambleText(Text1->text());
    if (!scrambled) {
        state_.notices << tr(qUtf8Printable(kUserNameNotStorableMessage));
        return;
    }
    IniOpenSave::WriteSetting(program_.settings, keys::kProxyUsername, *scrambled);
    program_.proxy.userName = Text1->text();
}

void InternetPage::SavePassword() {
    // Unless the user typed a new one, an unread password stays where it is.
    if (passwordUnread_ && !Text2->isModified()) return;
    // Set before the attempt to store, so the typed password works for this session even if the
    // secret store refuses it.
    program_.proxy.password = Text2->text();
    const bool stored = proxysecret::StoreProxyPassword(*program_.seams.secrets, Text2->text());
    // An older scrambled copy goes only once the secret store holds its successor.
    if (stored || Text2->text().isEmpty())
        IniOpenSave::WriteSetting(program_.settings, keys::kProxyPassword, QString());
    // A failed removal gives no notice, because the message speaks of a password that could not be
    // saved.
    if (!stored && !Text2->text().isEmpty())
        state_.notices << tr(qUtf8Printable(proxysecret::kNoSecretServiceMessage));
}

}  // namespace sb
