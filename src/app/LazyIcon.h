/*
 * Gives out a QIcon at once but puts off making its pictures until the first paint, pixmap or size
 * query. Those calls all go through one accessor, which runs the stored function and keeps the
 * icon it returns.
 */
#pragma once
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <functional>

namespace sb::app {

// An icon whose pictures are made the first time anyone looks at them: the alert icon is
// rendered when alerts first come, not at every start.
class LazyIconEngine final : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // A copy takes along an icon already made; one cloned earlier will run the function again for
    // itself.
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("sb-lazy"); }

private:
    // A null result is not remembered as final: the function is tried again at the next query.
    // Without a function the null icon is returned.
    const QIcon& Icon() {
        if (icon_.isNull() && make_) icon_ = make_();
        return icon_;
    }
    std::function<QIcon()> make_;
    QIcon icon_;
};

inline QIcon LazyIcon(std::function<QIcon()> make) {
    // The QIcon takes ownership of the engine.
    return QIcon(new LazyIconEngine(std::move(make)));
}

}  // namespace sb::app
