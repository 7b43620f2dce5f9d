#pragma once
#include "options/OptionsPage.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace sb {

struct SettingsState;
class UserPrompts;

// The filter words and whether they select or reject alerts, the mildest severity shown and
// the events never shown.
class AlertFiltersPage final : public OptionsPage {
    Q_OBJECT
public:
    AlertFiltersPage(SettingsState& settings, UserPrompts& prompts, OptionsState& state,
                     QWidget* parent);
    void Load() override;
    void Save() override;

    QRadioButton* ignoreWordsRadio;  // alerts holding a word are not shown
    QRadioButton* showWordsRadio;    // only alerts holding a word are shown
    QLineEdit* filterWordEdit;
    QPushButton* addWordButton;
    QListWidget* filterWordList;
    QPushButton* removeWordsButton;
    QComboBox* minimumSeverityCombo;  // the mildest severity shown
    QListWidget* hiddenEventsList;    // checked: never shown

private:
    void AddTypedWord();  // by the Add button or Enter in the box
    void OnRemoveWordsClicked();
    void AddKindRows(QVBoxLayout* layout);
    void LoadHiddenEvents();
    void SaveHiddenEvents();

    SettingsState& settings_;
    UserPrompts& prompts_;
};

inline const QString kRemoveWordsQuestion = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::AlertFiltersPage", "Are you sure you want to remove the selected word(s)/phrase(s)?"));
inline const QString kFilterWordNeedsLetterOrDigit = QStringLiteral(QT_TRANSLATE_NOOP(
    "sb::AlertFiltersPage", "A filter word must contain at least one letter or digit."));

// The event names shipped with the program, in their file's order.
QStringList ShippedEventNames();
// The events of the stored alerts, in their order.
QStringList SeenEventNames(SettingsState& settings);

// Adds text at the end unless an item of exactly that text is there already.
void AddListItemIfNew(QListWidget* list, const QString& text);
// The row to select once the selected rows are gone, by the dialog's long-standing rule.
int RowToSelectAfterRemoval(const QList<bool>& selected);

}  // namespace sb
