#pragma once
#include <QDialog>

class QDialogButtonBox;
class QPlainTextEdit;
class QTabWidget;

namespace sb {

// The program's licence and the third-party notices, read-only, one tab each.
class frmLicences : public QDialog {
    Q_OBJECT
public:
    explicit frmLicences(QWidget* parent = nullptr);

    QTabWidget* Tabs = nullptr;
    QPlainTextEdit* txtLicence = nullptr;
    QPlainTextEdit* txtNotices = nullptr;
    QDialogButtonBox* Buttons = nullptr;
};

}  // namespace sb
