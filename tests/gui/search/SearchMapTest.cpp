// The map through the real map browser plugin (Qt WebEngine, offscreen): placement, the
// written page, centring, and a marker click selecting its row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "SearchGuiSupport.h"
#include "search/MapBrowserLoader.h"
#include "search/MapPage.h"
#include "search/frmSearch.h"

namespace sb {
namespace {

using test::FakeStationHost;
using test::PollUntil;
using test::SearchFixture;

constexpr int kPageMillis = 20000;

class SearchMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture.ready());
        factory = search::LoadMapBrowserFactory(test::ProgramDir());
        ASSERT_NE(factory, nullptr);
        host.window.show();
        dialog = std::make_unique<frmSearch>(fixture.program, host, factory, &host.window);
        dialog->show();
        ASSERT_NE(dialog->WebBrowser, nullptr);
    }
    void TearDown() override { dialog.reset(); }

    // The element's inner HTML once the page answers; "<none>" when it has no such element.
    QString Element(const QString& name) {
        std::optional<std::optional<QString>> answer;
        dialog->WebBrowser->ReadElementHtml(
            name, [&answer](std::optional<QString> html) { answer = html; });
        PollUntil([&answer] { return answer.has_value(); }, kPageMillis);
        return answer && *answer ? **answer : QStringLiteral("<none>");
    }
    QString WaitForElement(const QString& name, const QString& expected) {
        QString value;
        PollUntil([&] { return (value = Element(name)) == expected; }, kPageMillis);
        return value;
    }
    void Search(const QString& text) {
        dialog->Text1->setText(text);
        dialog->Command1->click();
    }
    int SelectedRow() const {
        const auto selected = dialog->StationList->selectedItems();
        return selected.isEmpty() ? -1 : dialog->StationList->indexOfTopLevelItem(selected.first());
    }
    void ClickMapCentre() {
        QWidget* view = dialog->WebBrowser->Widget();
        QWidget* target = view->focusProxy() != nullptr ? view->focusProxy() : view;
        const QPoint centre = target->rect().center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, centre, target->mapToGlobal(centre), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
    }

    SearchFixture fixture;
    FakeStationHost host;
    MapBrowserFactory* factory = nullptr;
    std::unique_ptr<frmSearch> dialog;
};

TEST_F(SearchMapTest, BrowserSitsAboveTheListWithItsSize) {
    const QRect map = dialog->mashupbrowser->geometry();
    const QRect list = dialog->StationList->geometry();
    EXPECT_EQ(map.size(), list.size());
    EXPECT_EQ(map.left(), list.left());
    EXPECT_LT(map.bottom(), list.top());
    EXPECT_LE(list.top() - map.bottom(), 10);
    EXPECT_EQ(dialog->WebBrowser->Widget()->size(), map.size());
}

TEST_F(SearchMapTest, SearchShowsTheStationsAndCentresOnTheFirst) {
    Search("75201");
    ASSERT_EQ(dialog->StationList->topLevelItemCount(), 5);
    EXPECT_FALSE(dialog->WebBrowser->Busy());
    EXPECT_EQ(Element("MapStations"), "5");
    EXPECT_EQ(Element("SBSelectedCity"), "");
    EXPECT_EQ(WaitForElement("MapCenter", "32.8471,-96.8518"), "32.8471,-96.8518");
    QFile page(search::MapPagePath(fixture.program.userFiles.UserFolder));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_FALSE(page.readAll().contains("[XML]"));
}

TEST_F(SearchMapTest, ClickingARowCentresTheMapOnIt) {
    Search("75201");
    QTreeWidgetItem* third = dialog->StationList->topLevelItem(2);
    dialog->StationList->setCurrentItem(third);
    emit dialog->StationList->itemClicked(third, 0);
    EXPECT_EQ(WaitForElement("MapCenter", "32.7797,-96.7982"), "32.7797,-96.7982");
}

TEST_F(SearchMapTest, ClickingAMarkerSelectsItsRow) {
    Search("75201");
    QTreeWidgetItem* third = dialog->StationList->topLevelItem(2);
    dialog->StationList->setCurrentItem(third);
    emit dialog->StationList->itemClicked(third, 0);  // the third marker is now in the middle
    ASSERT_EQ(WaitForElement("MapCenter", "32.7797,-96.7982"), "32.7797,-96.7982");
    dialog->StationList->setCurrentItem(dialog->StationList->topLevelItem(0));
    ClickMapCentre();
    EXPECT_EQ(WaitForElement("SBSelectedCity", "DLDWN"), "DLDWN");
    PollUntil([this] { return SelectedRow() == 2; }, kPageMillis);
    EXPECT_EQ(SelectedRow(), 2);
}

TEST_F(SearchMapTest, PublishedIdSelectsOnceAndUnknownIdsNothing) {
    Search("75201");
    dialog->WebBrowser->SetElementHtml("SBSelectedCity", "KDAL");
    PollUntil([this] { return SelectedRow() == 3; }, kPageMillis);
    EXPECT_EQ(SelectedRow(), 3);
    // The same id again does not take the row back from the user.
    dialog->StationList->setCurrentItem(dialog->StationList->topLevelItem(0));
    dialog->WebBrowser->SetElementHtml("SBSelectedCity", "KDAL");
    PollUntil([] { return false; }, 300);
    EXPECT_EQ(SelectedRow(), 0);
    dialog->WebBrowser->SetElementHtml("SBSelectedCity", "NOSUCH");
    PollUntil([] { return false; }, 300);
    EXPECT_EQ(SelectedRow(), 0);
}

TEST_F(SearchMapTest, FeedTextCannotRunInThePage) {
    // A station document whose values try to close the script and inject markup.
    const QString hostile = QStringLiteral(
        "<?xml version=\"1.0\"?><aws:weather xmlns:aws=\"urn:x\"><aws:station id=\"A\\\\&quot;\" "
        "name=\"&lt;/script&gt;&lt;img src=x onerror=alert(1)&gt;\nline\" latitude=\"1\" "
        "longitude=\"2\"/></aws:weather>");
    ASSERT_TRUE(search::WriteMapPage(fixture.program.userFiles.UserFolder, hostile));
    dialog->WebBrowser->Navigate(
        QUrl::fromLocalFile(search::MapPagePath(fixture.program.userFiles.UserFolder)));
    PollUntil([this] { return !dialog->WebBrowser->Busy(); }, kPageMillis);
    EXPECT_EQ(Element("MapStations"), "1");  // the page read the document back whole
}

}  // namespace
}  // namespace sb
