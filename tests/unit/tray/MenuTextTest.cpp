// Feed and station text on tray menu items: drawn as it is, never a mnemonic, and the
// severity marks of the alert entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTextDocument>

#include "support/DrawnText.h"
#include "tray/MenuText.h"

using namespace sb;

namespace {

struct CaptionCase {
    const char* name;
    QString plain;
    QString drawn;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.name; }

class MenuCaption : public ::testing::TestWithParam<CaptionCase> {};

// Each caption is tried both as an item and as a submenu title with a count appended, because a
// trailing ampersand is at the end in the first and followed by a blank in the second.
TEST_P(MenuCaption, IsDrawnAsOneRunWithoutAMnemonic) {
    const CaptionCase& c = GetParam();
    QMenu menu;
    QAction* item = menu.addAction(menutext::Caption(c.plain));
    QMenu* submenu = menu.addMenu(menutext::Caption(c.plain + " (13 alerts)"));
    EXPECT_TRUE(QKeySequence::mnemonic(item->text()).isEmpty()) << item->text().toStdString();
    EXPECT_TRUE(QKeySequence::mnemonic(submenu->title()).isEmpty());
    // A mnemonic letter would be drawn underlined, as a run of its own.
    EXPECT_EQ(test::DrawnText(menu), (QStringList{c.drawn, c.drawn + " (13 alerts)"}));
}

// Unescaped, "&Flood Watch" would lose its ampersand and take F as mnemonic, and "R&&D" would show
// a single ampersand. Entities and tags must appear as typed. A tab would push the rest into the
// shortcut column, so it is drawn as a blank.
INSTANTIATE_TEST_SUITE_P(
    FeedText, MenuCaption,
    ::testing::Values(CaptionCase{"Plain", "Tornado Warning", "Tornado Warning"},
                      CaptionCase{"Ampersand", "Heat & Wind Advisory", "Heat & Wind Advisory"},
                      CaptionCase{"Leading", "&Flood Watch", "&Flood Watch"},
                      CaptionCase{"Trailing", "Storms &", "Storms &"},
                      CaptionCase{"Doubled", "R&&D Area", "R&&D Area"},
                      CaptionCase{"EntityText", "Smith &amp; Co", "Smith &amp; Co"},
                      CaptionCase{"Markup", "<b>Dust</b> Storm", "<b>Dust</b> Storm"},
                      CaptionCase{"TabIsNoShortcutColumn", "Wind\tAdvisory", "Wind Advisory"}),
    [](const auto& info) { return std::string(info.param.name); });

class MenuToolTip : public ::testing::TestWithParam<QString> {};

// QToolTip reads its text as rich text when Qt::mightBeRichText says so, else as plain.
TEST_P(MenuToolTip, ShowsTheTitleAsItIs) {
    const QString tip = menutext::ToolTip(GetParam());
    QTextDocument shown;
    // The tip may come back as plain text or as markup. Decoding it the way QToolTip would lets
    // the test accept either, as long as the visible text equals the title.
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    EXPECT_EQ(shown.toPlainText(), GetParam());
}

// The titles mix tags, entities, a line break and loose angle brackets, which a rich text reader
// would otherwise swallow or change.
INSTANTIATE_TEST_SUITE_P(FeedText, MenuToolTip,
                         ::testing::Values("Heat & Wind Advisory", "<b>Dust</b> Storm & more",
                                           "<i>x</i>\n&amp;", "a < b > c"));

TEST(SeverityMark, KnownSeveritiesHaveOneSharedDotOfTheirOwn) {
    QList<QRgb> centres;
    for (const QString severity : {"Extreme", "Severe", "Moderate", "Minor"}) {
        const QIcon mark = menutext::SeverityMark(severity);
        ASSERT_FALSE(mark.isNull()) << severity.toStdString();
        // Equal cache keys mean the same icon is handed out again and not drawn anew. The next
        // line shows that case and a leading blank make no difference.
        EXPECT_EQ(menutext::SeverityMark(severity).cacheKey(), mark.cacheKey());
        EXPECT_EQ(menutext::SeverityMark(" " + severity.toUpper()).cacheKey(), mark.cacheKey());
        const QImage dot = mark.pixmap(16, 16).toImage();
        EXPECT_EQ(qAlpha(dot.pixel(0, 0)), 0) << "a dot, not a square";
        // The middle of the 16 by 16 picture lies inside the dot, so it gives the fill colour. The
        // four colours are then compared pair by pair, six pairs in all.
        centres << dot.pixel(8, 8);
    }
    for (int i = 0; i < centres.size(); ++i)
        for (int j = i + 1; j < centres.size(); ++j) EXPECT_NE(centres[i], centres[j]);
}

// "Severe Weather" must not match "Severe": the whole text counts, not its beginning.
TEST(SeverityMark, UnknownOrMissingSeverityHasNone) {
    for (const QString severity : {"Unknown", "", "Severe Weather", "Mild"})
        EXPECT_TRUE(menutext::SeverityMark(severity).isNull()) << severity.toStdString();
}

}  // namespace
