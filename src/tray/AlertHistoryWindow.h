#pragma once
#include <QDialog>
#include <QList>
#include <functional>

#include "alerts/AlertHistory.h"
#include "program/Program.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace sb {

// The alerts announced in the last week, newest first, with a search box; choosing one
// opens its alert window as it was last announced. A history file that cannot be read
// is said so above an empty list. Escape closes the window, which deletes itself.
class AlertHistoryWindow final : public QDialog {
    Q_OBJECT
public:
    using OpenEntry = std::function<void(const alerthistory::HistoryEntry&)>;
    AlertHistoryWindow(Program& program, OpenEntry openEntry, QWidget* parent = nullptr);

    enum Column { kEventColumn, kStationColumn, kStartColumn, kEndColumn, kInForceColumn };

    QLabel* noteLabel = nullptr;
    QLineEdit* searchBox = nullptr;
    QTreeWidget* historyList = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* closeButton = nullptr;

    void OnSearchChanged();
    void OnOpenClicked();
    // The entries read when the window opened, newest first; row i shows entries()[i].
    const QList<alerthistory::HistoryEntry>& entries() const { return entries_; }

private:
    void CreateControls();
    void LayOut();
    void LoadEntries();
    void FillList();
    void ShowNote(const alerthistory::History& history);
    void OnEntryActivated(QTreeWidgetItem* item);

    Program& program_;
    OpenEntry openEntry_;
    QList<alerthistory::HistoryEntry> entries_;
};

}  // namespace sb
