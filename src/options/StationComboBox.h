#pragma once
#include <QComboBox>

namespace sb {

// The station drop-down: items are whole station entries, kept in alphabetical order
// without regard to case however they are added, and only their display text is drawn,
// so the hidden fields never show, neither in the box nor in its popup.
class StationComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit StationComboBox(QWidget* parent);
    void AddSorted(const QString& entry);
    // Restores the order after items were added without AddSorted; keeps the selection.
    void Resort();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool resortQueued_ = false;
    bool placing_ = false;  // our own inserts are in place already
};

QString DisplayPartOf(const QString& entry);

}  // namespace sb
