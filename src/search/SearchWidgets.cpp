/*
 * Helpers the search windows and the host share for the station box, window focus, column widths
 * and lengths in twips; they keep no state of their own.
 */
#include "search/SearchWidgets.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <cmath>

#include "alerts/EventWait.h"
#include "search/StationSearchHost.h"

namespace sb::search {

void AddUniqueComboEntry(QComboBox* combo, const QString& text) {
    if (combo == nullptr) return;
    // The comparison is case-sensitive: "dallas" is added beside "Dallas".
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text) return;
    combo->addItem(text);
}

void ApplyStationChoice(StationSearchHost& host, const QString& entry) {
    AddUniqueComboEntry(host.StationCombo(), entry);
    host.SelectStation(entry);
    host.SetStationsChanged(true);
    host.EnableStationButtons();
}

void BringWindowToFront(QWidget* window) {
    if (window == nullptr) return;
    // raise + activate stand in for the topmost on/off toggle: toggling the stays-on-top
    // flag would recreate the native window.
    window->raise();
    window->activateWindow();
    eventwait::WaitSeconds(0.000001);
}

void ResizeListViewColumns(QTreeWidget* list) {
    if (list == nullptr) return;
    // The last section goes on stretching when the window is resized later, while the other widths
    // stay as measured here.
    list->header()->setStretchLastSection(true);
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
}

int TwipsToPixels(const QWidget* widget, int twips, Qt::Orientation direction) {
    const int dpi = direction == Qt::Vertical ? widget->logicalDpiY() : widget->logicalDpiX();
    // Rounded to the nearest pixel: 500 twips at 96 dpi are 33.33, so 33. The widget must not be
    // null, unlike in the helpers above.
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

}  // namespace sb::search
