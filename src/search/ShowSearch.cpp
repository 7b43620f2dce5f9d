#include "search/ShowSearch.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "platform/WindowFocus.h"
#include "platform/WindowPlacement.h"
#include "search/SearchProcess.h"
#include "search/SearchWidgets.h"
#include "search/StationSearchDialog.h"

namespace sb {
namespace {

// The host's window as a modal dialog over it would leave it: painting, but taking no
// input, its station box disabled; all of it given back however the search ends.
class HostInputLock {
public:
    explicit HostInputLock(StationSearchHost& host)
        : window_(host.HostWindow()), combo_(host.StationCombo()) {
        if (combo_) combo_->setEnabled(false);
        if (window_) {
            focus_ = window_->window()->focusWidget();
            window_->setEnabled(false);
        }
    }
    ~HostInputLock() { Release(); }
    HostInputLock(const HostInputLock&) = delete;
    HostInputLock& operator=(const HostInputLock&) = delete;

    void Release() {
        if (combo_) combo_->setEnabled(true);
        if (window_) {
            window_->setEnabled(true);
            platform::TakeFocusBack(*window_->window());
        }
        // Disabled, the focused control ("&Add Station...") lost the focus: it gets it back.
        if (focus_) focus_->setFocus();
        window_ = nullptr;
        combo_ = nullptr;
        focus_ = nullptr;
    }

private:
    QPointer<QWidget> window_;
    QPointer<QComboBox> combo_;
    QPointer<QWidget> focus_;
};

// On X11 the search's window is kept over the Options window; Wayland gives a client no
// other client's window to name.
quint64 OwnerWindowId(StationSearchHost& host) {
    QWidget* window = host.HostWindow();
    if (window == nullptr || QGuiApplication::platformName() != QLatin1String("xcb") ||
        !window->window()->testAttribute(Qt::WA_WState_Created))
        return 0;
    return window->window()->winId();
}

void ShowSearchWithoutMap(const Program& program, StationSearchHost& host) {
    StationSearchDialog dialog(program, host, nullptr, host.HostWindow());
    dialog.ShowMapFailure();
    platform::PlaceOnPointerScreen(dialog);
    dialog.exec();
}

}  // namespace

void ShowStationSearch(const Program& program, StationSearchHost& host) {
    HostInputLock lock(host);
    const search::SearchProcessResult result =
        search::RunSearchProcess(search::SearchProcessPath(program.programFolder),
                                 search::child::RequestFor(program, OwnerWindowId(host)));
    lock.Release();
    switch (result.end) {
        case search::SearchProcessResult::End::Chosen:
            search::ApplyStationChoice(host, result.entry);
            break;
        case search::SearchProcessResult::End::Closed:
            break;
        case search::SearchProcessResult::End::Failed:
            qWarning("Stormbell Alerts: the map's process failed (%s); searching without it",
                     qUtf8Printable(result.failure));
            ShowSearchWithoutMap(program, host);
            break;
    }
}

void ShowSearchDialog(const Program& program, StationSearchHost& host,
                      MapBrowserFactory* browsers) {
    StationSearchDialog dialog(program, host, browsers, host.HostWindow());
    platform::PlaceOnPointerScreen(dialog);
    dialog.exec();
}

}  // namespace sb
