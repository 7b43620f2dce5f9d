/*
 * Finds controls in a window that have no accessible name or that the Tab key does not arrive at,
 * and describes them as text. The name check recurses through the accessible tree. The Tab check
 * takes the controls it expects from the focus chain, sends key presses and lists the ones whose
 * stop was not seen. It works on the application's focus widget and leaves the focus wherever the
 * last press put it.
 */
#include "support/AccessibilityWalk.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace sb::test {
namespace {

std::string Describe(const QWidget* widget) {
    const QString name =
        widget->objectName().isEmpty() ? QStringLiteral("<unnamed>") : widget->objectName();
    return (name + " (" + QString::fromLatin1(widget->metaObject()->className()) + ")")
        .toStdString();
}

// Only interfaces of widgets count: the items of a list or a tree are named by their text.
void CollectUnnamed(QAccessibleInterface* node, std::vector<std::string>& unnamed) {
    if (!node || !node->isValid()) return;
    auto* widget = qobject_cast<QWidget*>(node->object());
    const QAccessible::State state = node->state();
    if (widget && !state.invisible && state.focusable && node->text(QAccessible::Name).isEmpty())
        unnamed.push_back(Describe(widget));
    // Children are visited even when the node itself is hidden, named or no widget, since a plain
    // container can hold an unnamed control.
    for (int i = 0; i < node->childCount(); ++i) CollectUnnamed(node->child(i), unnamed);
}

bool TakesTabFocus(const QWidget* widget, const QWidget& window) {
    // A widget with a focus proxy hands its focus on, so it would never be seen as focused itself.
    // The mask lets StrongFocus through, which contains the TabFocus bit, and stops ClickFocus.
    return widget != &window && widget->isVisibleTo(&window) && widget->isEnabled() &&
           !widget->focusProxy() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

QList<QWidget*> TabFocusControls(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain())
        if (TakesTabFocus(widget, window)) controls << widget;
    return controls;
}

// Tab stops once in a group of exclusive buttons (at the checked one) and the arrow keys
// move within it, so the group, keyed by its parent, is one stop.
QObject* TabStop(QWidget* widget) {
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    return button && button->isCheckable() && button->autoExclusive() ? widget->parent() : widget;
}

}  // namespace

std::vector<std::string> UnnamedControls(QWidget& window) {
    std::vector<std::string> unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(&window), unnamed);
    return unnamed;
}

std::vector<std::string> ControlsTabNeverReaches(QWidget& window) {
    const QList<QWidget*> controls = TabFocusControls(window);
    if (controls.isEmpty()) return {};
    QWidget* start = QApplication::focusWidget();
    if (!start || start->window() != &window) {
        controls.first()->setFocus(Qt::TabFocusReason);
        start = controls.first();
    }
    QSet<QObject*> reached{TabStop(start)};
    // The bound ends the walk when focus circles without meeting the start again: with 5 controls
    // it gives up after 10 presses.
    for (qsizetype step = 0; step < 2 * controls.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // With no focus widget there is nothing to send the next key to. The start is already in
        // the set, so stopping there loses no stop.
        if (!focused || focused == start) break;
        reached.insert(TabStop(focused));
    }
    std::vector<std::string> missed;
    // Stops are compared, not widgets: for three radio buttons in one box, visiting the checked
    // one puts the box in the set and clears all three.
    for (QWidget* control : controls)
        if (!reached.contains(TabStop(control))) missed.push_back(Describe(control));
    return missed;
}

void ExpectNamedAndReachable(QWidget& window) {
    EXPECT_EQ(UnnamedControls(window), std::vector<std::string>{});
    EXPECT_EQ(ControlsTabNeverReaches(window), std::vector<std::string>{});
}

}  // namespace sb::test
