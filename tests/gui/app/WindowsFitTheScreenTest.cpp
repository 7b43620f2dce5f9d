// Every window of the program fits a 1280x800 screen (tests/fixtures/screens): ctest runs this
// at QT_SCALE_FACTOR 1 and 2, in English and in Spanish, where 2 leaves 640x400 to the windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "app/Translations.h"
#include "core/Startup.h"
#include "gui/options/OptionsFixture.h"
#include "links/AboutBox.h"
#include "links/AboutDialog.h"
#include "options/ShowOptions.h"
#include "platform/QtUserPrompts.h"
#include "search/ShowSearch.h"
#include "support/TestFiles.h"
#include "tray/AlertHistoryWindow.h"
#include "tray/AlertWindow.h"

namespace sb::test {
namespace {

// What a window showed: where its frame was, and the texts it cut off.
struct Shown {
    QRect frame;
    QStringList clipped;
};

// A label or button too small for its text (a word-wrapped label needs the height its
// width gives it). What a scroll area holds keeps its size and is never cut.
QStringList ClippedTexts(QWidget* window) {
    QStringList clipped;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->visibleRegion().isEmpty()) continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        bool fits = true;
        if (label && label->wordWrap())
            fits = label->heightForWidth(label->width()) <= label->height();
        else if (label || (button && !button->text().isEmpty()))
            fits = w->sizeHint().width() <= w->width() && w->sizeHint().height() <= w->height();
        if (!fits) clipped << w->metaObject()->className() + QString(" ") + w->objectName();
    }
    return clipped;
}

Shown Inspect(QWidget* window) { return {window->frameGeometry(), ClippedTexts(window)}; }

// The modal window the action shows, inspected once it is up and then closed; the window
// may process events before it shows, so the check repeats, for 5 s at most.
Shown ShownModal(const std::function<void()>& show) {
    Shown shown;
    QTimer poll;
    int polls = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if ((!modal || !modal->isVisible()) && ++polls < 500) return;
        poll.stop();
        if (!modal) return;
        shown = Inspect(modal);
        modal->close();
    });
    poll.start(10);
    show();
    return shown;
}

StoredAlert LongAlert() {
    StoredAlert a;
    a.id = "KFWD.TO.W.0012.2026";
    a.title = "Tornado Warning";
    a.code = "75201";
    a.body = QString(
                 "At 12:35 PM CST, a severe thunderstorm capable of producing a tornado was "
                 "located near Irving, moving east at 25 mph.\n")
                 .repeated(40);
    auto set = [&a](AlertExtra which, const QString& value) { a.extras[size_t(which)] = value; };
    set(AlertExtra::Event, "Tornado Warning");
    set(AlertExtra::Severity, "Extreme");
    set(AlertExtra::Urgency, "Immediate");
    set(AlertExtra::Certainty, "Observed");
    set(AlertExtra::Headline,
        "Tornado Warning issued December 18 at 12:35PM CST until December 18 at 1:15PM CST by "
        "NWS Fort Worth TX");
    set(AlertExtra::Area, "Dallas, TX; Tarrant, TX; Collin, TX; Denton, TX; Ellis, TX");
    set(AlertExtra::Onset, "2026-12-18T12:40:00-06:00");
    set(AlertExtra::Ends, "2026-12-18T13:15:00-06:00");
    set(AlertExtra::Instruction,
        QString("TAKE COVER NOW! Move to a basement or an interior room on the lowest floor. ")
            .repeated(6));
    return a;
}

class WindowsFitTheScreen;

struct WindowCase {
    const char* name;
    bool centred;  // without a visible owner: centred on the screen
    std::function<Shown(WindowsFitTheScreen&)> open;
};
void PrintTo(const WindowCase& row, std::ostream* out) { *out << row.name; }

class WindowsFitTheScreen : public OptionsFixture,
                            public ::testing::WithParamInterface<WindowCase> {
public:
    using OptionsFixture::Open;
    using OptionsFixture::p;
    QWidget hiddenTray;  // like TrayController, never shown
    platform::QtUserPrompts prompts;

protected:
    void SetUp() override {
        static const QString language = app::InstallTranslations(*QCoreApplication::instance());
        ASSERT_EQ(language, qEnvironmentVariable("SB_EXPECT_LANGUAGE"));
        ASSERT_EQ(QGuiApplication::screens().size(), 1) << "the screen configuration is missing";
        p.seams.prompts = &prompts;
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
    }
};

TEST_P(WindowsFitTheScreen, OpensInsideTheAvailableArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const Shown shown = GetParam().open(*this);
    const QRect& frame = shown.frame;
    ASSERT_FALSE(frame.isEmpty()) << "no window showed";
    EXPECT_EQ(shown.clipped, QStringList()) << "what it shows stays whole";
    EXPECT_TRUE(area.contains(frame))
        << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height() << " in " << area.width() << "x" << area.height();
    if (GetParam().centred) {
        EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2)
            << "centre " << frame.center().x() << "," << frame.center().y();
    }
}

Shown Options(WindowsFitTheScreen& f) {
    return ShownModal([&] { ShowOptionsDialog(f.p, &f.hiddenTray); });
}

Shown StationSearch(WindowsFitTheScreen& f) {
    OptionsDialog& options = f.Open();  // the search opens over the Options dialog
    return ShownModal([&] { ShowSearchDialog(f.p, options); });
}

Shown AlertWindow(WindowsFitTheScreen& f) {
    auto* window = new sb::AlertWindow(f.p, LongAlert(), &f.hiddenTray);  // deletes itself on close
    window->show();
    const Shown shown = Inspect(window);
    window->close();
    return shown;
}

// With a file it cannot read, so that its note above the list has to fit too.
Shown AlertHistory(WindowsFitTheScreen& f) {
    WriteAll(alerthistory::HistoryPath(f.p.userFiles), "damaged");
    auto* window = new AlertHistoryWindow(f.p, {}, &f.hiddenTray);  // deletes itself on close
    window->show();
    const Shown shown = Inspect(window);
    window->close();
    return shown;
}

Shown About(WindowsFitTheScreen& f) {
    return ShownModal([&] { ShowAboutBox(f.p.addresses, f.p.seams); });
}

Shown Licences(WindowsFitTheScreen& f) {
    AboutDialog about(f.p.addresses, f.p.seams);
    about.show();
    return ShownModal([&] { about.OnLicencesClicked(); });
}

Shown RestartMessage(WindowsFitTheScreen& f) {
    return ShownModal([&] {
        f.prompts.MessageBox(QCoreApplication::translate("sb::OptionsDialog",
                                                         qUtf8Printable(kRestartForProgramFolder)),
                             PromptButtons::Ok, PromptIcon::Information, false);
    });
}

Shown FirstRunQuestion(WindowsFitTheScreen& f) {
    return ShownModal(
        [&] { startup::AskFirstRunQuestion(f.p.settings, *f.p.seams.prompts, f.p.hooks); });
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsFitTheScreen,
                         ::testing::Values(WindowCase{"Options", true, &Options},
                                           WindowCase{"StationSearch", false, &StationSearch},
                                           WindowCase{"AlertWindow", true, &AlertWindow},
                                           WindowCase{"AlertHistory", true, &AlertHistory},
                                           WindowCase{"About", true, &About},
                                           WindowCase{"Licences", false, &Licences},
                                           WindowCase{"RestartMessage", true, &RestartMessage},
                                           WindowCase{"FirstRunQuestion", true, &FirstRunQuestion}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace sb::test
