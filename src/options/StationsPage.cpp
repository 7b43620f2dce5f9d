/*
 * Edits the list of weather stations, using the combo box as the working copy. Load fills it from
 * the station file, the button handlers change it and emit Changed, and Save writes it back to the
 * file and to program_.stations. Items are whole station entries, with fields behind the name that
 * the combo does not draw, so the handlers must carry those fields along. Adding goes through the
 * station search, which reaches the dialog by way of host_.
 */
#include "options/StationsPage.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "options/OpenStationSearch.h"
#include "options/OptionsState.h"
#include "options/PageLayout.h"
#include "options/StationComboBox.h"
#include "program/Program.h"
#include "settings/StationList.h"

namespace sb {

// The name is filled in after the translation lookup, so a translated text must keep %1.
QString RemoveStationQuestion(const QString& name) {
    return StationsPage::tr("Are you sure you want to remove ''%1''?").arg(name);
}

StationsPage::StationsPage(Program& program, OptionsState& state, StationSearchHost& host,
                           QWidget* parent)
    : OptionsPage(state, parent), host_(host), program_(program) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Stations"));
    auto* stationsLabel = new QLabel(tr("&Weather Stations:"), this);
    layout->addWidget(stationsLabel);
    stationCombo = new StationComboBox(this);
    // Lets the label's mnemonic move the focus to the combo, which has no caption of its own.
    stationsLabel->setBuddy(stationCombo);
    layout->addWidget(stationCombo);
    auto* buttons = new QGridLayout;
    addStationButton = pagelayout::MakeButton(this, "addStationButton", tr("&Add Station..."));
    editStationButton = pagelayout::MakeButton(this, "editStationButton", tr("&Edit Station..."));
    removeStationButton =
        pagelayout::MakeButton(this, "removeStationButton", tr("&Remove Station"));
    removeAllStationsButton =
        pagelayout::MakeButton(this, "removeAllStationsButton", tr("R&emove All"));
    buttons->addWidget(addStationButton, 0, 0);
    buttons->addWidget(editStationButton, 0, 1);
    buttons->addWidget(removeStationButton, 1, 0);
    buttons->addWidget(removeAllStationsButton, 1, 1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    // These buttons need a station to work on, so they stay off until Load finds one.
    EnableStationButtons(false);

    connect(addStationButton, &QPushButton::clicked, this, &StationsPage::OnAddStationClicked);
    connect(editStationButton, &QPushButton::clicked, this, &StationsPage::OnEditStationClicked);
    connect(removeStationButton, &QPushButton::clicked, this,
            &StationsPage::OnRemoveStationClicked);
    connect(removeAllStationsButton, &QPushButton::clicked, this,
            &StationsPage::OnRemoveAllStationsClicked);
}

void StationsPage::Load() {
    StationListState read;
    stationlist::LoadStations(read, program_.userFiles.userFolder);
    // Takes the first count entries and no more: with a count of 0 the combo stays empty, whatever
    // the list holds. Entries are added to those already there, so a second Load would double
    // them.
    stationCombo->AddAllSorted(read.entries.mid(0, read.count));
    if (stationCombo->count() > 0) {
        stationCombo->setCurrentIndex(0);
        EnableStationButtons(true);
    }
}

void StationsPage::Save() {
    // Stations added by the search are placed by a queued call that may not have run yet; placing
    // them now puts them in order before the entries are read. The queued call then finds nothing
    // left to do.
    stationCombo->PlaceAddedItems();
    const QStringList entries = Entries();
    // A failed write leaves a notice and does not stop the save: the running program still gets
    // the new list below.
    if (!stationlist::SaveStations(entries, program_.userFiles.userFolder))
        state_.notices << tr("Stormbell Alerts could not save the weather stations in:\n%1\n\n"
                             "They are lost when the program ends.")
                              .arg(QDir::toNativeSeparators(
                                  stationlist::StationFilePath(program_.userFiles.userFolder)));
    // An empty list is kept as one empty string, so the program's list has at least one element:
    // two stations give two elements, none gives a single "".
    program_.stations.entries = entries.isEmpty() ? QStringList{QString()} : entries;
}

// Skips empty items, so a blank line in the combo never reaches the file or the program.
QStringList StationsPage::Entries() const {
    QStringList entries;
    for (int i = 0; i < stationCombo->count(); ++i)
        if (!stationCombo->itemText(i).isEmpty()) entries << stationCombo->itemText(i);
    return entries;
}

// Compares the whole entry, undrawn fields included, so stations with the same name stay distinct.
// Without a match the selection is left alone.
void StationsPage::SelectStation(const QString& entry) {
    const int row = stationCombo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0) stationCombo->setCurrentIndex(row);
}

// Add Station is left out because it must also work on an empty list.
void StationsPage::EnableStationButtons(bool enabled) {
    for (QPushButton* button : {editStationButton, removeStationButton, removeAllStationsButton})
        button->setEnabled(enabled);
}

// Changed is emitted once the call returns, without asking whether a station was added.
void StationsPage::OnAddStationClicked() {
    OpenStationSearch(program_, host_);
    emit Changed();
}

// Changes the name alone: the entry is cut at its first separator and everything after it is put
// back as it was. "Oslo", separator, "123" renamed to "Home" becomes "Home", separator, "123". An
// entry without a separator is left untouched.
void StationsPage::OnEditStationClicked() {
    const int row = stationCombo->currentIndex();
    if (row < 0) return;
    const QString entry = stationCombo->itemText(row);
    const qsizetype separator = entry.indexOf(stationlist::kSeparator);
    if (separator < 0) return;
    const QString rest = entry.mid(separator + stationlist::kSeparator.size());
    const std::optional<QString> answer = program_.seams.prompts->InputBox(
        tr(qUtf8Printable(kEditStationPrompt)), QString(), entry.left(separator));
    // A cancelled prompt or an answer of nothing but blanks keeps the old name.
    if (!answer || answer->trimmed().isEmpty()) return;
    // A line break would split the entry into two stations in the file.
    QString name = answer->trimmed();
    // Trimming has removed breaks at the ends; inside the name each character becomes a blank, so
    // a CR LF pair leaves two.
    name.replace(u'\r', u' ').replace(u'\n', u' ');
    // The item keeps its row even if the new name sorts elsewhere; the next Load sorts it into
    // place.
    stationCombo->setItemText(row, name + stationlist::kSeparator + rest);
    emit Changed();
}

// The question shows the display text, but removal goes by row, so of two stations with the same
// name the chosen one goes.
void StationsPage::OnRemoveStationClicked() {
    const int row = stationCombo->currentIndex();
    if (row < 0) return;
    const QString name = DisplayPartOf(stationCombo->itemText(row));
    if (program_.seams.prompts->MessageBox(RemoveStationQuestion(name), PromptButtons::YesNo,
                                           PromptIcon::None) != PromptAnswer::Yes)
        return;
    stationCombo->removeItem(row);
    // Selects the top item rather than a neighbour: removing C from A, B, C selects A. Once the
    // last station is gone, the buttons that need one go off.
    if (stationCombo->count() == 0)
        EnableStationButtons(false);
    else
        stationCombo->setCurrentIndex(0);
    emit Changed();
}

void StationsPage::OnRemoveAllStationsClicked() {
    if (program_.seams.prompts->MessageBox(tr(qUtf8Printable(kRemoveAllStationsQuestion)),
                                           PromptButtons::YesNo,
                                           PromptIcon::None) != PromptAnswer::Yes)
        return;
    // Stations still waiting to be placed lose their indexes here, and PlaceAddedItems skips
    // invalid ones, so they do not come back.
    stationCombo->clear();
    EnableStationButtons(false);
    emit Changed();
}

}  // namespace sb
