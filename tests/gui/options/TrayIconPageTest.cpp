/*
 * Checks the page that chooses the tray pictures and the click actions. Tests place pictures or
 * actions in the shared program state, open the dialog through the page helper, choose or reset
 * icons, and compare previews, stored options and recorded tray calls. File choices come from a
 * fake prompt with a queued answer. One test uses Qt's own file dialog instead, where a timer must
 * be set before the click to find, record and answer the modal window.
 */
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "OptionsFixture.h"
#include "options/TrayIconPage.h"
#include "platform/QtUserPrompts.h"

using namespace sb;
using namespace sb::test;

namespace {

class TrayIconPageTest : public OptionsFixture {
protected:
    // Opens the dialog on the first call. Pictures and actions that a test puts into p must be set
    // before that, because the page shows what it finds on opening.
    TrayIconPage& Page() {
        if (!dialog) {
            Store("LastOption", "TrayIcon");
            Open();
        }
        return *dialog->trayIconPage;
    }
    // Writes a plain square in one colour, so that two icons differ in all their pixels and a
    // mix-up cannot go unnoticed. The side of 32 is also the size Picture() asks for, which allows
    // exact image comparison.
    QString MakeIcon(const QString& name, QColor colour) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = root + "/" + name;
        EXPECT_TRUE(image.save(path, "ICO"));
        return path;
    }
    static QImage Shown(QLabel* preview) { return preview->pixmap().toImage(); }
    static QImage Picture(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }

    // The file dialogs the page asked for, through the fake.
    const QList<OpenFileQuestion>& Asked() const { return t.prompts.fileQuestions; }

    // What the real file dialog looked like when it came up.
    struct DialogSeen {
        QString title;
        QString fileName;
        QStringList nameFilters;
        // Distance of the dialog's centre from the screen's centre, measured with the window frame
        // included.
        QPoint centreOffset;
        QString directory;
    };
    // Answers the next real file dialog: puts the path into its name box and presses Enter,
    // or presses Escape when path is empty.
    void AnswerFileDialog(const QString& path) {
        // The timer fires inside the event loop that the modal dialog runs, so this has to be
        // called before the click that opens the dialog; afterwards the click would already be
        // blocking.
        QTimer::singleShot(0, [this, path] { AnswerWhenShown(path, 100); });
    }
    DialogSeen seen;
    // Counts the dialogs that really appeared. If none came up, seen keeps its old contents, so
    // tests check this number first.
    int recorded = 0;

private:
    // Looks for the dialog at once and then up to 100 more times, 20 ms apart, which is about two
    // seconds. If it never appears, this gives up without recording anything.
    void AnswerWhenShown(const QString& path, int attempts) {
        auto* fileDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fileDialog) {
            if (attempts > 0)
                QTimer::singleShot(20,
                                   [this, path, attempts] { AnswerWhenShown(path, attempts - 1); });
            return;
        }
        // fileNameEdit is the object name inside Qt's own file dialog. Without such a child the
        // name is recorded as empty and the dialog is dismissed, so the click under test can
        // return.
        auto* nameBox = fileDialog->findChild<QLineEdit*>("fileNameEdit");
        seen.title = fileDialog->windowTitle();
        seen.fileName = nameBox ? nameBox->text() : QString();
        seen.nameFilters = fileDialog->nameFilters();
        seen.directory = fileDialog->directory().absolutePath();
        const QRect screen = fileDialog->screen()->geometry();
        seen.centreOffset = fileDialog->frameGeometry().center() - screen.center();
        ++recorded;
        if (path.isEmpty() || !nameBox) {
            fileDialog->reject();
            return;
        }
        // Pasted in one go: typed key by key, the box follows each "/" into that folder.
        nameBox->setFocus();
        nameBox->setText(path);
        // Enter accepts a valid path and closes the dialog; the line after it covers a path the
        // dialog refuses.
        QTest::keyClick(nameBox, Qt::Key_Return);
        if (fileDialog->isVisible()) fileDialog->reject();  // never leave the test hanging
    }
};

TEST_F(TrayIconPageTest, PreviewsShowThePicturesInUseAndTheListsTheActions) {
    // Set before the first Page() call, with a colour of its own, so the two previews cannot be
    // confused.
    p.trayIcon.alertPicture = QIcon(MakeIcon("inuse.ico", Qt::red));
    EXPECT_EQ(Shown(Page().trayIconPreview), Picture(p.trayIcon.normalPicture));
    EXPECT_EQ(Shown(Page().alertIconPreview), Picture(p.trayIcon.alertPicture));
    EXPECT_EQ(Page().singleClickCombo->currentText(), "View National Severe Weather Alerts");
    EXPECT_EQ(Page().doubleClickCombo->currentText(), "No Action");
}

// "Dance" matches no entry, so the list has no selection. A change to the other list saves both
// actions, and the unknown one is replaced by an empty text in the file and in memory.
TEST_F(TrayIconPageTest, AnUnknownActionLeavesTheListWithoutSelection) {
    p.trayActions.singleClickAction = "Dance";
    EXPECT_EQ(Page().singleClickCombo->currentIndex(), -1);
    Pick(Page().doubleClickCombo, "Visit Brightfold");
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("SingleClickAction"), "");
    EXPECT_EQ(p.trayActions.singleClickAction, "");
}

TEST_F(TrayIconPageTest, ChosenIconIsPreviewedAndAppliedToTheTray) {
    const QString path = MakeIcon("storm.ico", Qt::blue);
    t.prompts.SetNextFile(path);
    Click(Page().selectTrayIconButton);
    ASSERT_EQ(Asked().size(), 1);
    EXPECT_EQ(Asked()[0].title, "Select Icon");
    EXPECT_EQ(Asked()[0].fileName, "");
    // Both sides go through absolutePath(), so a different spelling of the same folder does not
    // fail the comparison.
    EXPECT_EQ(QDir(Asked()[0].folder).absolutePath(), QDir(p.programFolder).absolutePath());
    EXPECT_EQ(Asked()[0].filter, "Icon Files (*.ico) (*.ico *.ICO)");
    EXPECT_EQ(Shown(Page().trayIconPreview), Picture(QIcon(path)));
    EXPECT_TRUE(t.tray.calls.isEmpty()) << "the tray changes only on Apply";
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("Icon"), path);
    EXPECT_EQ(IniValue("Icon2"), "");
    ASSERT_FALSE(t.tray.calls.isEmpty());
    // Looks at the last tray call, because that is the one that decides what the tray finally
    // shows.
    EXPECT_EQ(t.tray.calls.last().operation, TrayOperation::Modify);
    EXPECT_EQ(Picture(t.tray.calls.last().view.picture), Picture(QIcon(path)));

    // The next showing offers the path chosen last, for either button.
    Click(Page().selectAlertIconButton);
    ASSERT_EQ(Asked().size(), 2);
    EXPECT_EQ(Asked()[1].fileName, path);
}

// The one path through Qt's own dialog: placed, captioned and answered as a person would.
TEST_F(TrayIconPageTest, TheRealFileDialogIsCentredAndTakesATypedPath) {
    platform::QtUserPrompts realPrompts;
    // Replaces the fake before the page is opened, so the dialog works with the real prompts from
    // the start.
    p.seams.prompts = &realPrompts;
    const QString path = MakeIcon("storm.ico", Qt::blue);
    Page();
    AnswerFileDialog(path);
    Click(Page().selectTrayIconButton);
    ASSERT_EQ(recorded, 1);
    EXPECT_EQ(seen.title, "Select Icon");
    EXPECT_EQ(seen.fileName, "");
    EXPECT_EQ(seen.directory, QDir(p.programFolder).absolutePath());
    EXPECT_TRUE(seen.nameFilters.join(' ').contains("*.ICO"));
    // Centres are whole pixels, so odd sizes can shift them slightly; a combined offset of two
    // pixels is accepted.
    EXPECT_LE(seen.centreOffset.manhattanLength(), 2) << "not centred on the screen";
    EXPECT_EQ(Shown(Page().trayIconPreview), Picture(QIcon(path)));

    // The path chosen last comes back as its folder open and its name in the box.
    AnswerFileDialog(QString());
    Click(Page().selectAlertIconButton);
    ASSERT_EQ(recorded, 2);
    // The dialog splits the remembered path into a folder and a name; joined with a slash they
    // must give the same path again.
    EXPECT_EQ(seen.directory + "/" + seen.fileName, path);
    EXPECT_EQ(Shown(Page().alertIconPreview), Picture(p.trayIcon.alertPicture))
        << "cancelled: no change";
}

TEST_F(TrayIconPageTest, CancelledFileDialogRecordsNoChange) {
    Click(Page().selectTrayIconButton);  // the fake cancels when no file is queued
    ASSERT_EQ(Asked().size(), 1);
    EXPECT_FALSE(dialog->applyButton->isEnabled());
    EXPECT_EQ(Shown(Page().trayIconPreview), Picture(p.trayIcon.normalPicture));
}

TEST_F(TrayIconPageTest, AFileThatIsNoPictureKeepsThePreviewButIsStored) {
    // No file is created at this path, so no picture can be loaded from it. The preview keeps the
    // old picture, but the chosen path is still written on Apply.
    const QString path = root + "/missing.ico";
    t.prompts.SetNextFile(path);
    Click(Page().selectAlertIconButton);
    EXPECT_EQ(Shown(Page().alertIconPreview), Picture(p.trayIcon.alertPicture));
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("Icon2"), path);
}

TEST_F(TrayIconPageTest, ResetNormalIconShowsTheBuiltInPictureAtOnceOnApply) {
    // Starts from a custom picture, since a reset from the built-in one would show no difference.
    // The reset is stored as the word "default", and Apply sends the built-in picture to the tray
    // straight away.
    p.trayIcon.normalPicture = QIcon(MakeIcon("custom.ico", Qt::green));
    Click(Page().resetTrayIconButton);
    EXPECT_EQ(Shown(Page().trayIconPreview), Picture(p.trayIcon.builtInNormalPicture));
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("Icon"), "default");
    ASSERT_FALSE(t.tray.calls.isEmpty());
    EXPECT_EQ(Picture(t.tray.calls.last().view.picture), Picture(p.trayIcon.builtInNormalPicture));
}

TEST_F(TrayIconPageTest, ResetAlertIconWaitsForTheNextAlert) {
    p.trayIcon.alertPicture = QIcon(MakeIcon("custom.ico", Qt::green));
    Click(Page().resetAlertIconButton);
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("Icon2"), "default");
    EXPECT_EQ(IniValue("Icon"), "");
    // Apply replaces the alert picture held in memory but makes no tray call, in contrast to a
    // reset of the normal icon.
    EXPECT_TRUE(t.tray.calls.isEmpty()) << "the tray picture must not change now";
    EXPECT_EQ(Picture(p.trayIcon.alertPicture), Picture(p.trayIcon.builtInAlertPicture));
}

TEST_F(TrayIconPageTest, ChangingOnlyTheDoubleClickWritesBothActionsAndNoIcon) {
    Pick(Page().doubleClickCombo, "Open Stormbell Alerts Options");
    Click(dialog->applyButton);
    EXPECT_EQ(IniValue("SingleClickAction"), "View National Severe Weather Alerts");
    EXPECT_EQ(IniValue("DoubleClickAction"), "Open Stormbell Alerts Options");
    EXPECT_EQ(p.trayActions.doubleClickAction, "Open Stormbell Alerts Options");
    // Looks the keys up in the whole option map to show that they were not written, which
    // comparing with an empty value would not prove.
    EXPECT_FALSE(IniOptions().contains("ICON"));
    EXPECT_FALSE(IniOptions().contains("ICON2"));
}

TEST_F(TrayIconPageTest, CancelAfterChoosingLeavesTrayAndStoreAlone) {
    const QString path = MakeIcon("storm.ico", Qt::blue);
    // QIcon has value semantics, so this copy keeps the old picture even if the program's icon
    // were replaced later.
    const QIcon before = p.trayIcon.normalPicture;
    t.prompts.SetNextFile(path);
    Click(Page().selectTrayIconButton);
    Click(dialog->cancelButton);
    EXPECT_FALSE(IniOptions().contains("ICON"));
    EXPECT_TRUE(t.tray.calls.isEmpty());
    EXPECT_EQ(Picture(p.trayIcon.normalPicture), Picture(before));
}

}  // namespace
