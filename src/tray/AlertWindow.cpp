#include "tray/AlertWindow.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeZone>
#include <QVBoxLayout>

#include "alerts/AlertDetails.h"
#include "alerts/AlertMenuModel.h"
#include "alerts/AlertPolygon.h"
#include "links/WebLinks.h"
#include "platform/WindowPlacement.h"
#include "tray/AlertAreaMap.h"

namespace sb {
namespace {

constexpr int kInitialWidth = 560;
constexpr int kInitialHeight = 520;
constexpr int kMapHeight = 220;

// Feed texts are never markup, and a reader can select and copy them with mouse or keys.
// Keyboard selection alone gives a label click focus only: Tab must reach it too.
QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setWordWrap(true);
    label->setText(text);
    label->setVisible(!text.isEmpty());
    return label;
}

// A heading is read, not worked in: selectable with the mouse, reached by Tab for screen
// readers, but without the text cursor keyboard selection draws in a focused label.
QLabel* MakeHeading(QWidget* parent, const char* objectName, const QString& text) {
    QLabel* heading = MakeLabel(parent, objectName, text);
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    heading->setFocusPolicy(Qt::StrongFocus);
    return heading;
}

// A plain text edit lays out only what is in view, so a very long text costs nothing.
QPlainTextEdit* MakeTextBox(QWidget* parent, const char* objectName, const QString& name,
                            const QString& text) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAccessibleName(name);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setTabChangesFocus(true);
    box->setPlainText(text);
    box->setVisible(!text.isEmpty());
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

AlertWindow::AlertWindow(Program& program, const StoredAlert& alert, QWidget* parent,
                         const QString& place)
    : QDialog(parent), program_(program), alertId_(alert.id) {
    setObjectName(QStringLiteral("AlertWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    CreateControls(alert, place.isEmpty() ? StationPlaceForCode(program_, alert.code) : place);
    LayOut();
    connect(forecastPageButton, &QPushButton::clicked, this, &AlertWindow::OnForecastPageClicked);
    connect(closeButton, &QPushButton::clicked, this, &AlertWindow::OnCloseClicked);
    resize(kInitialWidth, kInitialHeight + (areaMap ? kMapHeight : 0));
    // Its owner is the hidden tray window: Qt alone put it in the screen's corner.
    platform::PlaceOnPointerScreen(*this);
}

void AlertWindow::CreateControls(const StoredAlert& alert, const QString& place) {
    const alertdetails::AlertDetails d =
        alertdetails::DescribeAlert(alert, place, QTimeZone::systemTimeZone(), QLocale());
    setWindowTitle(d.windowTitle);
    eventHeading = MakeHeading(this, "eventHeading", d.event);
    QFont heading = eventHeading->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    eventHeading->setFont(heading);
    severityLabel = MakeLabel(this, "severityLabel", d.severity);
    urgencyLabel = MakeLabel(this, "urgencyLabel", d.urgency);
    certaintyLabel = MakeLabel(this, "certaintyLabel", d.certainty);
    placeLabel = MakeLabel(this, "placeLabel", d.place);
    areaLabel = MakeLabel(this, "areaLabel", d.area);
    onsetLabel = MakeLabel(this, "onsetLabel", d.onset);
    endsLabel = MakeLabel(this, "endsLabel", d.ends);
    threatLabel = MakeLabel(this, "threatLabel", d.threat.join(u'\n'));
    CreateMap(alert);
    headlineHeading = MakeHeading(this, "headlineHeading", d.headline);
    descriptionBox = MakeTextBox(this, "descriptionBox", tr("Description"), d.description);
    instructionBox = MakeTextBox(this, "instructionBox", tr("Instruction"), d.instruction);
    forecastPageButton = MakeButton(this, "forecastPageButton", tr("Forecast page"));
    closeButton = MakeButton(this, "closeButton", tr("Close"));
    closeButton->setDefault(true);
    forecastUrl_ =
        weblinks::StationPageUrlForCode(program_.addresses, program_.stations, alert.code);
}

// The stored text was bounded when stored; one from elsewhere (an older history) is read
// the same way, and an unreadable one shows no map.
void AlertWindow::CreateMap(const StoredAlert& alert) {
    const QList<QPointF> ring = alertpolygon::ReadPolygon(alert.Extra(AlertExtra::Polygon));
    if (!ring.isEmpty())
        areaMap = new AlertAreaMap(ring, StationPointForCode(program_, alert.code), this,
                                   TileSourceFor(program_));
    mapNoteLabel = MakeLabel(this, "mapNoteLabel", areaMap ? areaMap->accessibleDescription() : "");
}

void AlertWindow::LayOut() {
    auto* facts = new QGridLayout;
    facts->addWidget(severityLabel, 0, 0);
    facts->addWidget(urgencyLabel, 0, 1);
    facts->addWidget(certaintyLabel, 0, 2);
    int row = 1;
    for (QLabel* line : {onsetLabel, endsLabel, placeLabel, areaLabel, threatLabel})
        facts->addWidget(line, row++, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(forecastPageButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);

    auto* page = new QVBoxLayout(this);
    page->addWidget(eventHeading);
    page->addLayout(facts);
    if (areaMap) page->addWidget(areaMap, 2);
    page->addWidget(mapNoteLabel);
    page->addWidget(headlineHeading);
    page->addWidget(descriptionBox, 3);
    page->addWidget(instructionBox, 1);
    page->addLayout(buttons);
    // Tab follows the reading order of the page, whatever the grid did.
    const QList<QWidget*> order = {
        eventHeading,    severityLabel,  urgencyLabel,   certaintyLabel,     onsetLabel,
        endsLabel,       placeLabel,     areaLabel,      threatLabel,        mapNoteLabel,
        headlineHeading, descriptionBox, instructionBox, forecastPageButton, closeButton};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void AlertWindow::OnForecastPageClicked() { weblinks::OpenUrl(program_.seams, forecastUrl_); }

void AlertWindow::OnCloseClicked() { close(); }

AlertWindow* AlertWindows::Show(Program& program, const QString& alertId, QWidget* parent,
                                const QString& code) {
    windows_.removeIf([](const auto& entry) { return entry.value().isNull(); });
    const std::optional<StoredAlert> alert =
        alertdetails::FindStoredAlert(program.settings, alertId, code);
    AlertWindow* window = FindOpen(alertId, alert ? alert->code : code);
    if (!window) {
        if (!alert) return nullptr;
        window = new AlertWindow(program, *alert, parent);
        windows_.insert(WindowKey(alert->id, alert->code), window);
    }
    return Present(window, parent);
}

AlertWindow* AlertWindows::Show(Program& program, const StoredAlert& alert, const QString& place,
                                QWidget* parent) {
    windows_.removeIf([](const auto& entry) { return entry.value().isNull(); });
    AlertWindow* window = FindOpen(alert.id, alert.code);
    if (!window) {
        window = new AlertWindow(program, alert, parent, place);
        windows_.insert(WindowKey(alert.id, alert.code), window);
    }
    return Present(window, parent);
}

AlertWindow* AlertWindows::Present(AlertWindow* window, QWidget* parent) {
    AboveOpenDialog(window, parent);
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// A warning is more urgent than a dialog: over a modal one (the station search, say) the
// alert window becomes its transient, so the window manager puts it in front and the
// dialog does not block it; when the dialog is done it goes back to `owner`.
void AlertWindows::AboveOpenDialog(AlertWindow* window, QWidget* owner) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || window->parentWidget() == dialog) return;
    window->setParent(dialog, window->windowFlags());
    QObject::connect(dialog, &QDialog::finished, window, [window, owner] {
        window->setParent(owner, window->windowFlags());
        window->show();
    });
}

QString AlertWindows::WindowKey(const QString& alertId, const QString& code) {
    return alertId + u'\n' + code;
}

// An alert no longer stored keeps its open window; without a station, any of its windows.
AlertWindow* AlertWindows::FindOpen(const QString& alertId, const QString& code) const {
    if (!code.isEmpty()) return windows_.value(WindowKey(alertId, code)).data();
    const QString prefix = WindowKey(alertId, {});
    for (auto it = windows_.cbegin(); it != windows_.cend(); ++it)
        if (it.key().startsWith(prefix) && !it.value().isNull()) return it.value().data();
    return nullptr;
}

}  // namespace sb
