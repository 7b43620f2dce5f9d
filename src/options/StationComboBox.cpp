#include "options/StationComboBox.h"

#include <QAbstractItemView>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>
#include <utility>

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
    setObjectName("stationCombo");
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(32);
    setItemDelegate(new DisplayPartDelegate(this));
    // The search dialog adds entries with the plain QComboBox calls; put them in place
    // once it has finished adding.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& under, int first, int last) {
                if (placing_) return;
                if (added_.isEmpty())
                    QMetaObject::invokeMethod(this, &StationComboBox::PlaceAddedItems,
                                              Qt::QueuedConnection);
                for (int row = first; row <= last; ++row)
                    added_ << QPersistentModelIndex(model()->index(row, modelColumn(), under));
            });
}

void StationComboBox::AddSorted(const QString& entry) {
    // After the last item that does not sort after it: in a sorted list that is its
    // alphabetical place, and an item renamed out of order draws no new ones before it.
    int row = count();
    while (row > 0 && LessIgnoringCase(entry, itemText(row - 1))) --row;
    placing_ = true;
    insertItem(row, entry);
    placing_ = false;
}

void StationComboBox::AddAllSorted(QStringList entries) {
    // Stable, as inserting each after the last that does not sort after it.
    std::stable_sort(entries.begin(), entries.end(), LessIgnoringCase);
    for (const QString& entry : entries) AddSorted(entry);
}

void StationComboBox::PlaceAddedItems() {
    QList<int> rows;
    for (const QPersistentModelIndex& index : std::exchange(added_, {}))
        if (index.isValid()) rows << index.row();
    if (rows.isEmpty()) return;
    std::sort(rows.begin(), rows.end(), std::greater<>());
    const QString current = currentText();
    const QSignalBlocker blocker(this);
    QStringList entries;
    for (int row : rows) {
        entries << itemText(row);
        removeItem(row);
    }
    for (const QString& entry : entries) AddSorted(entry);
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
