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

QString RemoveStationQuestion(const QString& name) {
    return StationsPage::tr("Are you sure you want to remove ''%1''?").arg(name);
}

StationsPage::StationsPage(Program& program, OptionsState& state, StationSearchHost& host,
                           QWidget* parent)
    : OptionsPage(program, state, parent), host_(host) {
    auto* layout = pagelayout::MakePageLayout(this, tr("Stations"));
    auto* stationsLabel = new QLabel(tr("&Weather Stations:"), this);
    layout->addWidget(stationsLabel);
    Combo1 = new StationComboBox(this);
    stationsLabel->setBuddy(Combo1);
    layout->addWidget(Combo1);
    auto* buttons = new QGridLayout;
    Command6 = pagelayout::MakeButton(this, "Command6", tr("&Add Station..."));
    Command23 = pagelayout::MakeButton(this, "Command23", tr("&Edit Station..."));
    Command7 = pagelayout::MakeButton(this, "Command7", tr("&Remove Station"));
    Command5 = pagelayout::MakeButton(this, "Command5", tr("R&emove All"));
    buttons->addWidget(Command6, 0, 0);
    buttons->addWidget(Command23, 0, 1);
    buttons->addWidget(Command7, 1, 0);
    buttons->addWidget(Command5, 1, 1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    EnableStationButtons(false);

    connect(Command6, &QPushButton::clicked, this, &StationsPage::Command6_Click);
    connect(Command23, &QPushButton::clicked, this, &StationsPage::Command23_Click);
    connect(Command7, &QPushButton::clicked, this, &StationsPage::Command7_Click);
    connect(Command5, &QPushButton::clicked, this, &StationsPage::Command5_Click);
}

void StationsPage::Load() {
    StationListState read;
    stationlist::LoadStations(read, program_.userFiles.UserFolder);
    Combo1->AddAllSorted(read.Stations.mid(0, read.StationCount));
    if (Combo1->count() > 0) {
        Combo1->setCurrentIndex(0);
        EnableStationButtons(true);
    }
}

void StationsPage::Save() {
    Combo1->PlaceAddedItems();
    const QStringList entries = Entries();
    if (!stationlist::SaveStations(entries, program_.userFiles.UserFolder))
        state_.notices << tr("Stormbell Alerts could not save the weather stations in:\n%1\n\n"
                             "They are lost when the program ends.")
                              .arg(QDir::toNativeSeparators(
                                  stationlist::StationFilePath(program_.userFiles.UserFolder)));
    program_.stations.Stations = entries.isEmpty() ? QStringList{QString()} : entries;
}

QStringList StationsPage::Entries() const {
    QStringList entries;
    for (int i = 0; i < Combo1->count(); ++i)
        if (!Combo1->itemText(i).isEmpty()) entries << Combo1->itemText(i);
    return entries;
}

void StationsPage::SetCombo1City(const QString& CityName) {
    const int row = Combo1->findText(CityName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0) Combo1->setCurrentIndex(row);
}

void StationsPage::EnableStationButtons(bool enabled) {
    for (QPushButton* button : {Command23, Command7, Command5}) button->setEnabled(enabled);
}

void StationsPage::Command6_Click() {
    OpenStationSearch(program_, host_);
    emit Changed();
}

void StationsPage::Command23_Click() {
    const int row = Combo1->currentIndex();
    if (row < 0) return;
    const QString entry = Combo1->itemText(row);
    const qsizetype separator = entry.indexOf(stationlist::kSeparator);
    if (separator < 0) return;
    const QString rest = entry.mid(separator + stationlist::kSeparator.size());
    const std::optional<QString> answer = program_.seams.prompts->InputBox(
        tr(qUtf8Printable(kEditStationPrompt)), QString(), entry.left(separator));
    if (!answer || answer->trimmed().isEmpty()) return;
    // A line break would split the entry into two stations in the file.
    QString name = answer->trimmed();
    name.replace(u'\r', u' ').replace(u'\n', u' ');
    Combo1->setItemText(row, name + stationlist::kSeparator + rest);
    emit Changed();
}

void StationsPage::Command7_Click() {
    const int row = Combo1->currentIndex();
    if (row < 0) return;
    const QString name = DisplayPartOf(Combo1->itemText(row));
    if (program_.seams.prompts->MessageBox(RemoveStationQuestion(name), PromptButtons::YesNo,
                                           PromptIcon::None) != PromptAnswer::Yes)
        return;
    Combo1->removeItem(row);
    if (Combo1->count() == 0)
        EnableStationButtons(false);
    else
        Combo1->setCurrentIndex(0);
    emit Changed();
}

void StationsPage::Command5_Click() {
    if (program_.seams.prompts->MessageBox(tr(qUtf8Printable(kRemoveAllStationsQuestion)),
                                           PromptButtons::YesNo,
                                           PromptIcon::None) != PromptAnswer::Yes)
        return;
    Combo1->clear();
    EnableStationButtons(false);
    emit Changed();
}

}  // namespace sb
