// The About box and the licences window, walked as a screen reader and the Tab key walk them.
#include <gtest/gtest.h>

#include <QTest>

#include "links/AboutDialog.h"
#include "links/LicencesDialog.h"
#include "support/AccessibilityWalk.h"
#include "support/FakeSeams.h"

namespace sb {
namespace {

void ShowAndWalk(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    test::ExpectNamedAndReachable(window);
}

TEST(LinksAccessibility, AboutBoxControlsAreNamedAndReachable) {
    test::TestProgram t;
    t.program.addresses.makerSiteUrl = QStringLiteral("http://www.brightfold.example");
    t.program.addresses.makerEmail = QStringLiteral("support@brightfold.example");
    AboutDialog box(t.program.addresses, t.program.seams);
    ShowAndWalk(box);
}

TEST(LinksAccessibility, LicencesWindowControlsAreNamedAndReachable) {
    test::TestProgram t;
    LicencesDialog licences(t.program.seams);
    ShowAndWalk(licences);
}

}  // namespace
}  // namespace sb
