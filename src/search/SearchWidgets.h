#pragma once
#include <QString>

class QComboBox;
class QTreeWidget;
class QWidget;

namespace sb {
class StationSearchHost;
}

namespace sb::search {

// Hands a chosen station entry to the Options dialog: added to the station box unless it is
// there, selected, the stations marked changed and their buttons enabled.
void ApplyStationChoice(StationSearchHost& host, const QString& entry);

// Adds text at the end unless an entry is exactly equal to it.
void AddUniqueComboEntry(QComboBox* combo, const QString& text);

// Brings a window to the front with the keyboard focus and lets pending events run.
void BringWindowToFront(QWidget* window);

// Fits every column to its header and content; the last one takes the remaining width.
void ResizeListViewColumns(QTreeWidget* list);

// Device-independent pixels for a length in twips (1/1440 inch) on this widget's screen.
int TwipsToPixels(const QWidget* widget, int twips, Qt::Orientation direction = Qt::Vertical);

}  // namespace sb::search
