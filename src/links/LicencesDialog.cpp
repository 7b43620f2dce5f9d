#include "links/LicencesDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#include "Artwork.h"
#include "links/WebLinks.h"

namespace sb {
namespace {

// The licence is laid out for a fixed-width font, its lines at most 80 characters.
constexpr int kColumns = 82;
constexpr int kRows = 30;

// Asks for kColumns by kRows of its text, no more: on a smaller screen the window shrinks
// and the text scrolls.
class LicenceText final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(QLatin1Char('M')) * kColumns,
                metrics.lineSpacing() * kRows};
    }
};

QPlainTextEdit* MakeLicenceText(QWidget* parent, const QString& name, const QString& text) {
    auto* box = new LicenceText(parent);
    box->setObjectName(QStringLiteral("licenceText"));
    box->setAccessibleName(name);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Read-only, the box has no use for Tab; the keyboard user moves on with it.
    box->setTabChangesFocus(true);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setPlainText(text);
    return box;
}

// Markdown's tables come without room between a cell's border and its text.
void SpaceTableCells(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        QTextTableFormat format = table->format();
        format.setCellPadding(2);
        table->setFormat(format);
    }
}

// Word-wrapped to the window; Tab walks its links, then moves on. Text and tables wrap at
// the window's edge, so the only overflow left is Qt's rounding of a table that fills the
// width, half a pixel: not worth a scroll bar.
QTextBrowser* MakeNoticesText(QWidget* parent, const QString& name, const QString& markdown) {
    auto* box = new QTextBrowser(parent);
    box->setObjectName(QStringLiteral("noticesText"));
    box->setAccessibleName(name);
    box->setOpenLinks(false);  // every link goes through the program's opener
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setMarkdown(markdown);
    SpaceTableCells(*box->document());
    return box;
}

}  // namespace

LicencesDialog::LicencesDialog(const Seams& seams, QWidget* parent)
    : QDialog(parent), seams_(seams) {
    setObjectName(QStringLiteral("LicencesDialog"));
    setWindowTitle(tr("Licences - Stormbell Alerts"));
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setAccessibleName(tr("Licences"));
    licenceText = MakeLicenceText(tabs, tr("Licence"), artwork::LicenceText());
    noticesText = MakeNoticesText(tabs, tr("Third-party notices"), artwork::ThirdPartyNotices());
    tabs->addTab(licenceText, tr("&Licence"));
    tabs->addTab(noticesText, tr("&Third-Party Notices"));
    buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(noticesText, &QTextBrowser::anchorClicked, this, &LicencesDialog::OnNoticeLinkClicked);
}

// The notices point at LICENSE beside them in the repository; here that is the other tab.
// Any other link without an address of its own leads nowhere outside the repository.
void LicencesDialog::OnNoticeLinkClicked(const QUrl& link) {
    if (link.isRelative()) {
        if (link.path() == QStringLiteral("LICENSE")) tabs->setCurrentWidget(licenceText);
        return;
    }
    weblinks::OpenUrl(seams_, link.toString());
}

}  // namespace sb
