#pragma once
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <QTextItem>
#include <QWidget>
#include <climits>

namespace sb::test {

// A paint device that keeps only the text runs painted on it, as Qt has laid them out:
// mnemonic marks are gone, and an underlined mnemonic letter is a run of its own.
class DrawnTextDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QStringList& runs() const { return engine_.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return 4000;
            case PdmHeight:
                return 8000;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { runs << item.text(); }
        Type type() const override { return User; }
        QStringList runs;
    };
    mutable Engine engine_;
};

// The text runs `widget` paints, laid out at its size hint.
inline QStringList DrawnText(QWidget& widget) {
    widget.ensurePolished();
    widget.adjustSize();
    DrawnTextDevice device;
    widget.render(&device);
    return device.runs();
}

}  // namespace sb::test
