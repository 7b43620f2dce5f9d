#pragma once
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The look shared by the pages: a bold header with a rule under it, then grouped rows.
namespace sb::pagelayout {

QVBoxLayout* MakePageLayout(QWidget* page, const QString& header);
QLabel* AddGroupHeader(QVBoxLayout* layout, const QString& text);
QLabel* AddNote(QVBoxLayout* layout, const QString& text, int indent = 0);
// A second caption line under a check box, lined up with the box's own text.
QLabel* AddContinuationLine(QVBoxLayout* layout, const QString& text);
void Indent(QVBoxLayout* layout, QWidget* widget, int steps = 1);
// Holds the pages at the size they ask for; on a screen too small for them it shrinks and
// they scroll. It takes no focus of its own: Tab goes straight into the page.
QScrollArea* MakePageScroller(QWidget* parent, QWidget* pages);
// A push button whose object name is its control name.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption);
// A list of labels the settings keep in English: each item shows caption(label), the user's
// language, and holds the label itself as its data.
void AddLabels(QComboBox* combo, const QStringList& labels,
               QString (*caption)(const QString& label));
void SelectLabel(QComboBox* combo, const QString& label);
QString CurrentLabel(const QComboBox* combo);

}  // namespace sb::pagelayout
