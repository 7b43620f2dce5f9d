/*
 * Shows the program's licence and the third-party notices, both taken from artwork, as read-only
 * text on two tabs. MakeText builds both boxes alike, and the Close button ends the dialog through
 * reject().
 */
#include "links/frmLicences.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Artwork.h"

namespace sb {
namespace {

// The licence is laid out for a fixed-width font, its lines at most 80 characters.
constexpr int kColumns = 82;
// Text lines visible at the minimum size; longer texts scroll.
constexpr int kRows = 30;

QPlainTextEdit* MakeText(QWidget* parent, const QString& objectName, const QString& name,
                         const QString& text) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(name);
    box->setReadOnly(true);
    // Wrapping would break the prepared line layout; a line wider than the box scrolls sideways
    // instead.
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Read-only, the box has no use for Tab; the keyboard user moves on with it.
    box->setTabChangesFocus(true);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setPlainText(text);
    const QFontMetrics metrics(box->font());
    box->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * kColumns,
                        metrics.lineSpacing() * kRows);
    return box;
}

}  // namespace

frmLicences::frmLicences(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLicences"));
    setWindowTitle(tr("Licences - Stormbell Alerts"));
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->setAccessibleName(tr("Licences"));
    txtLicence =
        MakeText(Tabs, QStringLiteral("txtLicence"), tr("Licence"), artwork::LicenceText());
    txtNotices = MakeText(Tabs, QStringLiteral("txtNotices"), tr("Third-party notices"),
                          artwork::ThirdPartyNotices());
    Tabs->addTab(txtLicence, tr("&Licence"));
    Tabs->addTab(txtNotices, tr("&Third-Party Notices"));
    Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Buttons->setObjectName(QStringLiteral("Buttons"));
    Buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs, 1);
    layout->addWidget(Buttons);
    // Qt gives the standard Close button the reject role, so its click arrives as rejected, not
    // accepted.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace sb
