#pragma once
#include <QEvent>
#include <QObject>

namespace sb::bench {

// Installed on a widget, tells when it has first been painted.
class FirstPaint final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

}  // namespace sb::bench
