#pragma once
#include <QComboBox>

namespace sb {

// The station drop-down: items are whole station entries, each added in its alphabetical
// place without regard to case however it is added (a renamed item keeps its place), and
// only their display text is drawn, so the hidden fields never show, neither in the box
// nor in its popup.
class StationComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit StationComboBox(QWidget* parent);
    void AddSorted(const QString& entry);
    // The same as AddSorted for each entry in turn, in one sort.
    void AddAllSorted(QStringList entries);
    // Moves items added without AddSorted to their places; the others stay where they are.
    // Keeps the selection.
    void PlaceAddedItems();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QPersistentModelIndex> added_;  // inserted without AddSorted, not yet placed
    bool placing_ = false;                // our own inserts are in place already
};

QString DisplayPartOf(const QString& entry);

}  // namespace sb
