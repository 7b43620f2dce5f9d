#pragma once
#include <QLabel>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace sb {

// A label that acts as a link: it reports a left click released over it, and, since it
// takes the keyboard focus, Enter or Space while it has the focus.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace sb
