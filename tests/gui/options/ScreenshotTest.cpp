/*
 * Opens each page with sample stations and filters, saves a picture of the dialog and fails if a
 * visible label, button or plain combo box is too small for its text. The pictures stay on disk in
 * one folder per resolution, and a later run at the same scale replaces them.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScreen>

#include "OptionsFixture.h"
#include "options/StationComboBox.h"

using namespace sb;
using namespace sb::test;

namespace {

// Every page, kept as a picture for review, at the scale the run was started with
// (QT_SCALE_FACTOR 1 gives 96 dpi, 2 gives 192 dpi); each text must fit its control.
class Screenshots : public OptionsFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // Rounded for fractional scales: a ratio of 1.5 gives the folder "144dpi".
    static QString ArtifactFolder(qreal ratio) {
        const QString folder = QStringLiteral(SB_OPTIONS_ARTIFACT_DIR) + "/" +
                               QString::number(qRound(96 * ratio)) + "dpi";
        QDir().mkpath(folder);
        return folder;
    }
    // Returns class and object name of each control that is too small. Station combo boxes and
    // text boxes are not measured.
    static QStringList ClippedTexts(QWidget* page) {
        QStringList clipped;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const QSize hint = w->sizeHint();
            bool fits = true;
            // A wrapping label has no single natural width, so the height needed at its present
            // width decides.
            if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
                fits = label->heightForWidth(label->width()) <= label->height();
            else if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                     (qobject_cast<QComboBox*>(w) && !qobject_cast<StationComboBox*>(w)))
                fits = hint.width() <= w->width() && hint.height() <= w->height();
            if (!fits) clipped << w->metaObject()->className() + QString(" ") + w->objectName();
        }
        return clipped;
    }
};

TEST_P(Screenshots, PageIsReadable) {
    WriteStationFile({Entry("Dallas, TX (Love Field)"), Entry("Fort Worth, TX (Meacham)")});
    // Stored before Open(), so that the filter page has words to show.
    Store("AlertFilters", "tornado|||||flood warning");
    Open();
    PickTab(GetParam());
    QString name = PageName(GetParam()) + "Page";  // "TrayIcon" is the page "trayIconPage"
    name[0] = name[0].toLower();
    QWidget* page = dialog->findChild<QWidget*>(name);
    ASSERT_TRUE(page && page->isVisible());
    const QString file =
        ArtifactFolder(dialog->devicePixelRatioF()) + "/" + PageName(GetParam()) + ".png";
    ASSERT_TRUE(dialog->grab().save(file)) << file.toStdString();
    // Covers the whole dialog, so its buttons are measured too; the hidden pages are skipped and
    // have their own rows.
    EXPECT_EQ(ClippedTexts(dialog.get()), QStringList());
}

// Tab captions, as PickTab needs them; PageName also makes the test names, where GoogleTest allows
// no blanks.
INSTANTIATE_TEST_SUITE_P(Pages, Screenshots,
                         ::testing::Values("General", "Stations", "Alert Filters", "Tray Icon",
                                           "Tray Alerts", "Internet"),
                         [](const auto& row) { return PageName(row.param).toStdString(); });

}  // namespace
