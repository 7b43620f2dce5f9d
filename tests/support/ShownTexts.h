/*
 * Gathers texts from a window into one list by walking it and its descendant widgets, then its
 * actions. Each widget gives its general texts first, then those of whichever type casts fit.
 * Empty texts are dropped, while repeats stay in the list.
 */
#pragma once
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QTreeWidget>
#include <QWidget>

namespace sb::test {

// Every text a user meets in a window and its children, shown or spoken: the title,
// captions, labels, list entries and headers, tooltips, and what a screen reader says.
inline QStringList ShownTexts(QWidget& window) {
    QStringList texts;
    auto add = [&texts](const QString& text) {
        if (!text.isEmpty()) texts << text;
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren leaves out the window itself, whose title and tooltip count too.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        add(widget->windowTitle());
        add(widget->toolTip());
        add(widget->whatsThis());
        add(widget->statusTip());
        if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget)) {
            add(spoken->text(QAccessible::Name));
            add(spoken->text(QAccessible::Description));
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget)) add(group->title());
        // Only the placeholder: what is typed into the field is not collected.
        if (auto* line = qobject_cast<QLineEdit*>(widget)) add(line->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i));
                add(tabs->tabToolTip(i));
            }
        // Trees give their column headers but not the texts of their rows.
        if (auto* tree = qobject_cast<QTreeWidget*>(widget))
            for (int i = 0; i < tree->columnCount(); ++i) add(tree->headerItem()->text(i));
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        add(action->text());
        // Qt answers with the action's text when no tooltip was set, so the same words can appear
        // twice.
        add(action->toolTip());
    }
    return texts;
}

}  // namespace sb::test
