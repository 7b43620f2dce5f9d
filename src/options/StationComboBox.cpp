#include "options/StationComboBox.h"

#include <QAbstractItemView>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "settings/StationList.h"

namespace sb {
namespace {

bool LessIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

class DisplayPartDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = DisplayPartOf(option->text);
    }
};

}  // namespace

QString DisplayPartOf(const QString& entry) {
    return stationlist::SplitStationEntry(entry).displayText;
}

StationComboBox::StationComboBox(QWidget* parent) : QComboBox(parent) {
    setObjectName("Combo1");
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(32);
    setItemDelegate(new DisplayPartDelegate(this));
    // The search dialog adds entries with the plain QComboBox calls; put them in place
    // once it has finished adding.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (resortQueued_ || placing_) return;
        resortQueued_ = true;
        QMetaObject::invokeMethod(this, &StationComboBox::Resort, Qt::QueuedConnection);
    });
}

void StationComboBox::AddSorted(const QString& entry) {
    int row = 0;
    while (row < count() && !LessIgnoringCase(entry, itemText(row))) ++row;
    placing_ = true;
    insertItem(row, entry);
    placing_ = false;
}

void StationComboBox::Resort() {
    resortQueued_ = false;
    QStringList entries;
    for (int i = 0; i < count(); ++i) entries << itemText(i);
    QStringList sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), LessIgnoringCase);
    if (sorted == entries) return;
    const QString current = currentText();
    const QSignalBlocker blocker(this);
    placing_ = true;
    clear();
    addItems(sorted);
    placing_ = false;
    setCurrentIndex(findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void StationComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = DisplayPartOf(option.currentText);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace sb
