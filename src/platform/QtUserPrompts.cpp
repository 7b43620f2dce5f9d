#include "platform/QtUserPrompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace sb::platform {
namespace {

QMessageBox::Icon ToQt(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Warning:
            return QMessageBox::Warning;
        case PromptIcon::Critical:
            return QMessageBox::Critical;
        case PromptIcon::Question:
            return QMessageBox::Question;
        case PromptIcon::None:
            return QMessageBox::NoIcon;
        case PromptIcon::Information:
            break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons ToQt(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case PromptButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case PromptButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case PromptButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

PromptAnswer FromQt(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return PromptAnswer::Yes;
        case QMessageBox::No:
            return PromptAnswer::No;
        case QMessageBox::Cancel:
            return PromptAnswer::Cancel;
        default:
            return PromptAnswer::Ok;
    }
}

}  // namespace

PromptAnswer QtUserPrompts::MessageBox(const QString& text, PromptButtons buttons, PromptIcon icon,
                                       bool bringToForeground) {
    QMessageBox box(ToQt(icon), QString::fromUtf8(kMessageTitle), text, ToQt(buttons),
                    QApplication::activeModalWidget());
    box.setTextFormat(Qt::PlainText);  // texts may quote feed data; never markup
    if (bringToForeground) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.show();
    if (bringToForeground) {
        box.raise();
        box.activateWindow();
    }
    return FromQt(box.exec());
}

std::optional<QString> QtUserPrompts::InputBox(const QString& prompt, const QString& title,
                                               const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeModalWidget(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return text;
}

}  // namespace sb::platform
