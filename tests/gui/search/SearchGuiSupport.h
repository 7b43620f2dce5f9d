#pragma once
#include <QComboBox>
#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "FeedSim.h"
#include "program/Program.h"
#include "search/StationSearchHost.h"
#include "support/TestEnvironment.h"

namespace sb::test {

// The Stations page of the Options dialog, as far as the search uses it.
class FakeStationHost final : public StationSearchHost {
public:
    FakeStationHost();
    QWidget* HostWindow() override { return &window; }
    QComboBox* StationCombo() override { return combo; }
    void SelectStation(const QString& entry) override;
    void SetStationsChanged(bool changed) override { stationsChanged = changed; }
    void EnableStationButtons() override { buttonsEnabled = true; }

    QDialog window;
    QComboBox* combo;
    QStringList selectedStations;
    bool stationsChanged = false;
    bool buttonsEnabled = false;
};

// A Program whose feed is a fresh feedsim and whose user folder holds the program's HTML/.
class SearchFixture {
public:
    explicit SearchFixture(const QString& basePath = {}, const QStringList& feedOptions = {});
    bool ready() const { return feed && feed->started(); }
    QStringList Requests() const;  // request targets, without "/GetXml.aspx?partnerid=..."

    QTemporaryDir folder;
    Program program;
    std::unique_ptr<FeedSim> feed;

private:
    NoProxyEnvironment noProxy_;
};

// Runs `step` once the next modal dialog of type T is shown (polled from the event loop).
template <typename T>
void WhenModalShown(std::function<void(T*)> step);

void PollUntil(const std::function<bool()>& done, int limitMillis);

}  // namespace sb::test

#include <QApplication>
#include <QTimer>

template <typename T>
void sb::test::WhenModalShown(std::function<void(T*)> step) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            step(dialog);
        }
    });
    poll->start(20);
}
