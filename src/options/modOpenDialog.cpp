#include "options/modOpenDialog.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>

namespace sb::modOpenDialog {
namespace {

void CentreOnScreen(QWidget& dialog) {
    QScreen* screen = dialog.screen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(area.x() + qRound(area.width() / 2.0 - size.width() / 2.0),
                area.y() + qRound(area.height() / 2.0 - size.height() / 2.0));
}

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
        return false;
    }
};

// The platform this comes from matches patterns without regard to case.
QString CaseBlind(const QString& pattern) {
    // Both spellings go into one filter: "*.ico" becomes "*.ico *.ICO", while "*" has no case and
    // is returned once.
    const QString lower = pattern.toLower();
    const QString upper = pattern.toUpper();
    return lower == upper ? pattern : lower + u' ' + upper;
}

OpenDialogResult ResultFor(const QString& path) {
    OpenDialogResult result;
    const QFileInfo info(path);
    // An empty path or one ending in a slash has no file name and yields the default result, which
    // counts as cancelled.
    if (info.fileName().isEmpty()) return result;
    result.count = 1;
    result.files << info.fileName();
    result.folder = QDir::toNativeSeparators(info.absolutePath());
    // The root folder already ends with a separator and must not get a second one.
    if (!result.folder.endsWith(QDir::separator())) result.folder += QDir::separator();
    result.cancelled = false;
    return result;
}

}  // namespace

OpenDialogResult ShowOpenDialog(Program& program, QWidget* owner) {
    OpenDialogRequest& request = program.openDialog;
    QFileDialog dialog(owner, request.title, request.initialFolder,
                       request.filterDescription + " (" + CaseBlind(request.filterPattern) + ")");
    dialog.setOption(QFileDialog::HideNameFilterDetails);  // shows the description only
    dialog.setObjectName("OpenDialog");
    // Qt's own dialog, so it can be placed; a typed name of a missing file is accepted.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    CentreOnFirstShow centring;
    dialog.installEventFilter(&centring);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    OpenDialogResult result = ResultFor(chosen);
    if (!result.cancelled) request.fileName = QFileInfo(chosen).absoluteFilePath();
    return result;
}

}  // namespace sb::modOpenDialog
