// The station search and the choice of location, walked as a screen reader and the Tab key
// walk them. The map stands in as a plain focusable widget: the dialog names whatever view
// the browser plugin gives it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "SearchGuiSupport.h"
#include "search/StationChoiceDialog.h"
#include "search/StationSearchDialog.h"
#include "support/AccessibilityWalk.h"
#include "support/FakeSeams.h"

namespace sb {
namespace {

class StandInMap final : public MapBrowser {
public:
    explicit StandInMap(QWidget* parent) : view_(new QWidget(parent)) {
        view_->setFocusPolicy(Qt::StrongFocus);
    }
    QWidget* Widget() override { return view_; }
    void Navigate(const QUrl&) override {}
    bool Busy() const override { return false; }
    void SetElementHtml(const QString&, const QString&) override {}
    void ReadElementHtml(const QString&,
                         std::function<void(std::optional<QString>)> done) override {
        done(std::nullopt);
    }

private:
    QWidget* view_;
};

class StandInMaps final : public MapBrowserFactory {
public:
    MapBrowser* Create(QWidget* parent, const MapBrowserSettings&) override {
        browsers_.push_back(std::make_unique<StandInMap>(parent));
        return browsers_.back().get();
    }

private:
    std::vector<std::unique_ptr<StandInMap>> browsers_;
};

void ShowActive(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

class SearchAccessibility : public ::testing::Test {
protected:
    test::TestProgram t;
    test::FakeStationHost host;
    StandInMaps maps;
    StationSearchDialog dialog{t.program, host, &maps};
};

TEST_F(SearchAccessibility, EveryControlIsNamedAndReachedByTab) {
    ShowActive(dialog);
    test::ExpectNamedAndReachable(dialog);
}

// The list is the keyboard's way to the stations the map shows: Tab goes from the search
// box over the map into the list.
TEST_F(SearchAccessibility, TabGoesFromTheSearchBoxOverTheMapToTheList) {
    ShowActive(dialog);
    dialog.searchBox->setFocus(Qt::TabFocusReason);
    QList<QWidget*> order{QApplication::focusWidget()};
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    EXPECT_EQ(order,
              (QList<QWidget*>{dialog.searchBox, dialog.searchButton, dialog.mapBrowser->Widget(),
                               dialog.stationList, dialog.cancelButton}));
}

TEST_F(SearchAccessibility, AltEFocusesTheSearchBox) {
    ShowActive(dialog);
    dialog.stationList->setFocus();
    QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.searchBox);
}

TEST(ChooseAccessibility, EveryControlIsNamedAndReachedByTab) {
    QString selected;
    StationChoiceDialog choice({"Springfield, IL", "Springfield, MO"}, QIcon(), selected, nullptr);
    ShowActive(choice);
    test::ExpectNamedAndReachable(choice);
}

}  // namespace
}  // namespace sb
