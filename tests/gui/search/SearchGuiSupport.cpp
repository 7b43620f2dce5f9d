/*
 * Stands in for the Options dialog and the weather feed, so that the search dialogs can be tested
 * against a local server. The fixture fills a Program, starts the server and points the feed
 * address at it, while the fake host records what the search hands over.
 */
#include "SearchGuiSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

#include "core/UserFiles.h"

namespace sb::test {

FakeStationHost::FakeStationHost() : combo(new QComboBox(&window)) {
    new QVBoxLayout(&window);
    window.layout()->addWidget(combo);
}

void FakeStationHost::SelectStation(const QString& entry) {
    selectedStations << entry;
    // An unknown entry gives index -1, which leaves the combo box without a current item.
    combo->setCurrentIndex(combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

SearchFixture::SearchFixture(const QString& basePath, const QStringList& feedOptions) {
    program.programFolder = ProgramDir();
    program.addresses.feedPartnerId = QStringLiteral("5b3c9e1a");
    program.addresses.downloadTimeoutSeconds = 20;
    program.userFiles.userFolder = folder.filePath(QStringLiteral("user"));
    userfiles::CopyFolder(ProgramDir() + QStringLiteral("/HTML"),
                          program.userFiles.userFolder + QStringLiteral("/HTML"));
    feed = std::make_unique<FeedSim>(folder.path(), feedOptions);
    // Set after the server has started, since its address is known only then.
    program.addresses.feedBaseUrl = feed->baseUrl() + basePath;
}

QStringList SearchFixture::Requests() const {
    QStringList targets;
    // The second word of a request line is its target. With the common prefix removed, what is
    // left begins at "&", as in "&requesttype=1&zipcode=10001".
    for (const QString& line : feed->requestLines())
        targets
            << line.section(u' ', 1, 1).remove(QStringLiteral("/GetXml.aspx?partnerid=5b3c9e1a"));
    return targets;
}

void PollUntil(const std::function<bool()>& done, int limitMillis) {
    const QDeadlineTimer deadline(limitMillis);
    // The condition is tested before the deadline, so it is evaluated at least once even with a
    // limit of 0.
    while (!done() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

}  // namespace sb::test
