#pragma once
#include <QDialog>

#include "program/Program.h"

class QDialogButtonBox;
class QPlainTextEdit;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace sb {

// The program's licence and the third-party notices, read-only, one tab each. The notices
// are Markdown, shown formatted; their web links open in the desktop's browser.
class LicencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit LicencesDialog(const Seams& seams, QWidget* parent = nullptr);

    QTabWidget* tabs = nullptr;
    QPlainTextEdit* licenceText = nullptr;
    QTextBrowser* noticesText = nullptr;
    QDialogButtonBox* buttons = nullptr;

    void OnNoticeLinkClicked(const QUrl& link);

private:
    const Seams& seams_;
};

}  // namespace sb
