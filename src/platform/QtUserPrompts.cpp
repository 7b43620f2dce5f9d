/*
 * Asks the user through modal Qt dialogs and turns their results into the program's own answer
 * types. The ToQt and FromQt helpers translate icons, buttons and answers. Each call blocks in the
 * dialog's own event loop until the user has answered. Message boxes place themselves as they
 * show, while the file dialog is centred by an event filter.
 */
#include "platform/QtUserPrompts.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include "platform/WindowPlacement.h"

namespace sb::platform {
namespace {

// Information leaves the switch for the final return, which also catches a value outside the enum.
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

// Anything but Yes, No or Cancel counts as Ok.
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

// Uses the whole screen and the dialog's size with its frame. Adding the screen's origin keeps the
// dialog on its own screen: on one 1920 wide that starts at x = 1920, a dialog 400 wide goes to
// 1920 + 960 - 200 = 2680.
void CentreOnScreen(QWidget& dialog) {
    QScreen* screen = dialog.screen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(area.x() + qRound(area.width() / 2.0 - size.width() / 2.0),
                area.y() + qRound(area.height() / 2.0 - size.height() / 2.0));
}

// Qt settles a message box's size in the box's own show event, after an event filter has
// seen the show: placed there, the box was centred by a size it no longer had.
class PlacedMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // Spontaneous shows come from the window system, such as a restore after minimising; the
        // box then stays where the user left it.
        if (!event->spontaneous()) PlaceNow(*this);
    }
};

// Centres the dialog once, when it first shows with its final size, then lets go.
class CentreOnFirstShow final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* widget = qobject_cast<QWidget*>(watched)) CentreOnScreen(*widget);
            watched->removeEventFilter(this);
        }
        // False lets the dialog handle the event itself as well.
        return false;
    }
};

}  // namespace

PromptAnswer QtUserPrompts::MessageBox(const QString& text, PromptButtons buttons, PromptIcon icon,
                                       bool bringToForeground) {
    PlacedMessageBox box(ToQt(icon), QString::fromUtf8(kMessageTitle), text, ToQt(buttons),
                         QApplication::activeModalWidget());
    box.setTextFormat(Qt::PlainText);  // texts may quote feed data; never markup
    // Set before show(), because changing a window flag hides a widget that is already visible.
    if (bringToForeground) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.show();
    if (bringToForeground) {
        box.raise();
        box.activateWindow();
    }
    // The box is already visible; exec() makes it modal, waits and returns the value of the button
    // pressed.
    return FromQt(box.exec());
}

std::optional<QString> QtUserPrompts::InputBox(const QString& prompt, const QString& title,
                                               const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeModalWidget(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    // Only ok tells a cancelled box from an empty text that was accepted: the first gives nullopt,
    // the second an empty string.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> QtUserPrompts::OpenFile(const OpenFileQuestion& question, QWidget* owner) {
    QFileDialog dialog(owner, question.title, question.folder, question.filter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);  // shows the description only
    dialog.setObjectName("OpenDialog");
    // Qt's own dialog, so it can be placed; a typed name of a missing file is accepted.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!question.fileName.isEmpty()) dialog.selectFile(question.fileName);
    // Lives on the stack beyond exec(), so the filter is still there when the dialog first shows.
    CentreOnFirstShow centring;
    dialog.installEventFilter(&centring);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace sb::platform
