/*
 * Asks which of several matching places was meant and hands the answer back through a string the
 * caller owns. The constructor fills the list and routes the OK button, a double click and Enter
 * in the list into OnOkClicked, which writes the row number and accepts. Cancelling writes
 * nothing, so a caller that empties the string first can tell the two endings apart. The string is
 * held by reference and must outlive the dialog.
 */
#include "search/StationChoiceDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "search/SearchWidgets.h"

namespace sb {

StationChoiceDialog::StationChoiceDialog(const QStringList& rows, const QIcon& locationIcon,
                                         QString& selectedLocation, QWidget* owner)
    : QDialog(owner), selectedLocation_(selectedLocation) {
    setObjectName(QStringLiteral("StationChoiceDialog"));
    setWindowTitle(tr("Choose Location - Stormbell Alerts"));
    promptLabel =
        new QLabel(tr("More than one location matched your search.  Please "
                      "select the desired location below and click \"OK\"."));
    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    promptLabel->setWordWrap(true);
    locationList = new QTreeWidget;
    locationList->setObjectName(QStringLiteral("locationList"));
    // A list takes no name from a label; the text above it asks the question.
    locationList->setAccessibleName(tr("Matching locations"));
    locationList->setAccessibleDescription(promptLabel->text());
    locationList->setRootIsDecorated(false);
    locationList->setHeaderLabels({tr("Location Name")});
    for (const QString& text : rows) {
        // Built with the list as parent, the item goes to its end and belongs to it. The list is
        // not sorted, so an item's index is its position in `rows`.
        auto* item = new QTreeWidgetItem(locationList, {text});
        item->setIcon(0, locationIcon);
    }
    search::ResizeListViewColumns(locationList);
    // With the first row chosen beforehand, Enter or OK works at once; an empty list has no
    // current item.
    if (locationList->topLevelItemCount() > 0)
        locationList->setCurrentItem(locationList->topLevelItem(0));
    okButton = new QPushButton(tr("OK"));
    okButton->setObjectName(QStringLiteral("okButton"));
    cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Without this a button in a dialog would be an automatic default and could take an Enter
    // meant for the list.
    for (QPushButton* button : {okButton, cancelButton}) button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel);
    layout->addWidget(locationList, 1);
    layout->addLayout(buttons);
    resize(420, 320);

    connect(okButton, &QPushButton::clicked, this, &StationChoiceDialog::OnOkClicked);
    connect(cancelButton, &QPushButton::clicked, this, &StationChoiceDialog::OnCancelClicked);
    connect(locationList, &QTreeWidget::itemDoubleClicked, this, &StationChoiceDialog::OnOkClicked);
    locationList->installEventFilter(this);
}

void StationChoiceDialog::OnOkClicked() {
    QTreeWidgetItem* item = locationList->currentItem();
    // The current row can be unselected, for example after a Ctrl+click on it, so both are tested.
    if (item == nullptr || !item->isSelected()) return;  // no row chosen: nothing to do
    selectedLocation_ = QString::number(locationList->indexOfTopLevelItem(item));
    accept();
}

void StationChoiceDialog::OnCancelClicked() { reject(); }

bool StationChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == locationList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed even when no row is chosen, so neither the list nor the dialog
            // handles it again.
            OnOkClicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StationChoiceDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    locationList->setFocus();
}

}  // namespace sb
