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
    Label25 =
        new QLabel(tr("More than one location matched your search.  Please "
                      "select the desired location below and click \"OK\"."));
    Label25->setObjectName(QStringLiteral("Label25"));
    Label25->setWordWrap(true);
    LocationList = new QTreeWidget;
    LocationList->setObjectName(QStringLiteral("LocationList"));
    // A list takes no name from a label; the text above it asks the question.
    LocationList->setAccessibleName(tr("Matching locations"));
    LocationList->setAccessibleDescription(Label25->text());
    LocationList->setRootIsDecorated(false);
    LocationList->setHeaderLabels({tr("Location Name")});
    for (const QString& text : rows) {
        auto* item = new QTreeWidgetItem(LocationList, {text});
        item->setIcon(0, locationIcon);
    }
    search::ResizeListViewColumns(LocationList);
    if (LocationList->topLevelItemCount() > 0)
        LocationList->setCurrentItem(LocationList->topLevelItem(0));
    Command3 = new QPushButton(tr("OK"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = new QPushButton(tr("Cancel"));
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* button : {Command3, Command2}) button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label25);
    layout->addWidget(LocationList, 1);
    layout->addLayout(buttons);
    resize(420, 320);

    connect(Command3, &QPushButton::clicked, this, &StationChoiceDialog::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &StationChoiceDialog::Command2_Click);
    connect(LocationList, &QTreeWidget::itemDoubleClicked, this,
            &StationChoiceDialog::Command3_Click);
    LocationList->installEventFilter(this);
}

void StationChoiceDialog::Command3_Click() {
    QTreeWidgetItem* item = LocationList->currentItem();
    if (item == nullptr || !item->isSelected()) return;  // no row chosen: nothing to do
    selectedLocation_ = QString::number(LocationList->indexOfTopLevelItem(item));
    accept();
}

void StationChoiceDialog::Command2_Click() { reject(); }

bool StationChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LocationList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command3_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StationChoiceDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LocationList->setFocus();
}

}  // namespace sb
