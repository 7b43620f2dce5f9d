/*
 * Builds the common look of the option pages from plain Qt layouts. MakePageLayout installs a
 * vertical layout on a page, and the row helpers append to it; those that create labels take the
 * parent from layout->parentWidget(), so the layout must already sit on a widget. Qt's parent
 * ownership frees what is created here. The label helpers choose and read combo items by their
 * data, so the shown language never affects the stored value.
 */
#include "options/PageLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace sb::pagelayout {
namespace {

// One step is the width of a check box up to its text, in the widget's own style: a 16 pixel
// indicator with 6 pixels of spacing gives 22, and two steps give 44.
int IndentStep(QWidget* widget) {
    return widget->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
           widget->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
}

// QScrollArea's own size hint stops at a few dozen lines of text, which would shrink the
// dialog on every screen; this one asks for the whole of its pages.
class PageScroller final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Adds the frame on both sides: pages asking for 600 x 400 with a frame width of 2 give 604 x
    // 404. Before a widget is set, Qt's own hint is used.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

}  // namespace

QVBoxLayout* MakePageLayout(QWidget* page, const QString& header) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(header, page);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    layout->addWidget(title);
    auto* rule = new QFrame(page);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    return layout;
}

QLabel* AddGroupHeader(QVBoxLayout* layout, const QString& text) {
    auto* label = new QLabel(text, layout->parentWidget());
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // Half a text line of space sets the group apart from the rows above; it is measured after the
    // bold font is set, and a height of 17 gives 8.
    layout->addSpacing(label->fontMetrics().height() / 2);
    layout->addWidget(label);
    return label;
}

QLabel* AddNote(QVBoxLayout* layout, const QString& text, int indent) {
    auto* label = new QLabel(text, layout->parentWidget());
    label->setWordWrap(true);
    Indent(layout, label, indent);
    return label;
}

QLabel* AddContinuationLine(QVBoxLayout* layout, const QString& text) {
    auto* label = new QLabel(text, layout->parentWidget());
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(IndentStep(label));
    row->addWidget(label, 1);
    layout->addLayout(row);
    return label;
}

// Zero or negative steps add the widget directly; otherwise a row with leading space holds it, and
// the stretch of 1 gives it the remaining width.
void Indent(QVBoxLayout* layout, QWidget* widget, int steps) {
    if (steps <= 0) {
        layout->addWidget(widget);
        return;
    }
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(IndentStep(widget) * steps);
    row->addWidget(widget, 1);
    layout->addLayout(row);
}

QScrollArea* MakePageScroller(QWidget* parent, QWidget* pages) {
    auto* scroller = new PageScroller(parent);
    scroller->setObjectName(QStringLiteral("PageScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    // Lets the pages grow with the viewport instead of staying at their own size. The scroller
    // owns them from setWidget on.
    scroller->setWidgetResizable(true);
    scroller->setWidget(pages);
    return scroller;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Appends without clearing, so a second call on the same combo would list the labels twice.
void AddLabels(QComboBox* combo, const QStringList& labels,
               QString (*caption)(const QString& label)) {
    for (const QString& label : labels) combo->addItem(caption(label), label);
}

// An unknown label, or one that differs in case, gives index -1 and clears the selection;
// CurrentLabel then returns an empty string.
void SelectLabel(QComboBox* combo, const QString& label) {
    combo->setCurrentIndex(
        combo->findData(label, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString CurrentLabel(const QComboBox* combo) { return combo->currentData().toString(); }

}  // namespace sb::pagelayout
