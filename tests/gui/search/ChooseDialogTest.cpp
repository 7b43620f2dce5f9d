// The choice dialog: its rows, and OK, Cancel, Enter and double-click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "search/StationChoiceDialog.h"

namespace sb {
namespace {

class ChooseDialogTest : public ::testing::Test {
protected:
    // Declared before the dialog, which is constructed with it and puts the chosen row there.
    QString selected;
    StationChoiceDialog dialog{
        {"New York, NY", "New York Mills, MN", "Newark, NJ"}, QIcon(), selected, nullptr};
    QTreeWidgetItem* Row(int i) { return dialog.locationList->topLevelItem(i); }
    // Delivers the key straight to the list and returns once it is handled, so neither focus nor
    // an active window is needed.
    void PressEnter() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.locationList, &press);
    }
};

TEST_F(ChooseDialogTest, OffersTheRowsWithTheFirstSelected) {
    EXPECT_EQ(dialog.windowTitle(), "Choose Location - Stormbell Alerts");
    EXPECT_EQ(dialog.promptLabel->text(),
              "More than one location matched your search.  Please select the desired location "
              "below and click \"OK\".");
    ASSERT_EQ(dialog.locationList->topLevelItemCount(), 3);
    EXPECT_EQ(dialog.locationList->headerItem()->text(0), "Location Name");
    EXPECT_EQ(Row(1)->text(0), "New York Mills, MN");
    EXPECT_TRUE(Row(0)->isSelected());
    // A focus widget exists only in an active window, so the activation has to be processed before
    // the check.
    dialog.show();
    dialog.activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dialog.locationList);
}

TEST_F(ChooseDialogTest, OkGivesTheRowNumberFromZero) {
    dialog.show();
    dialog.locationList->setCurrentItem(Row(2));
    dialog.okButton->click();
    EXPECT_EQ(selected, "2");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ChooseDialogTest, EnterAndDoubleClickAreOk) {
    dialog.show();
    dialog.locationList->setCurrentItem(Row(1));
    PressEnter();
    EXPECT_EQ(selected, "1");
    selected.clear();
    // The first OK closed the dialog; it is shown again so that the double-click starts from an
    // open one.
    dialog.show();
    dialog.locationList->setCurrentItem(Row(0));
    emit dialog.locationList->itemDoubleClicked(Row(0), 0);
    EXPECT_EQ(selected, "0");
}

// The dialog leaves the string as it was, still empty, whether it is left by its button or by its
// close box.
TEST_F(ChooseDialogTest, CancelAndCloseLeaveNoChoice) {
    dialog.show();
    dialog.cancelButton->click();
    EXPECT_EQ(selected, "");
    dialog.show();
    dialog.close();
    EXPECT_EQ(selected, "");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(ChooseDialogTest, OkWithoutASelectedRowDoesNothing) {
    dialog.show();
    // This clears the selection but not the current item, so the test shows that OK goes by the
    // selected row and not by the current one.
    dialog.locationList->clearSelection();
    dialog.okButton->click();
    EXPECT_EQ(selected, "");
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace sb
