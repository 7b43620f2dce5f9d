#pragma once
#include "options/OptionsPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace sb {

struct Program;

// How new alerts are announced: the balloon, the sound and the alerts it is played for,
// and whether they are read aloud.
class TrayAlertsPage final : public OptionsPage {
    Q_OBJECT
public:
    TrayAlertsPage(Program& program, OptionsState& state, QWidget* parent);
    void Load() override;
    void Save() override;

    QCheckBox* displayTrayAlertCheck;  // show the balloon
    QComboBox* soundCombo;
    QPushButton* previewSoundButton;
    QComboBox* soundLevelCombo;   // which new alerts the sound is played for
    QCheckBox* repeatSoundCheck;  // repeat the sound for extreme alerts until acknowledged
    QCheckBox* speakCheck;        // read new alerts aloud
    QLabel* noSpeechNote;         // shown when there is no speech engine

private:
    void AddSpeechRow(QVBoxLayout* layout);
    // The engine is asked for only once reading aloud is on, so the others never load it.
    void OnSpeakToggled(bool on);
    void ShowNoSpeechEngine();
    void OnSoundChosen();
    void OnPreviewSoundClicked();
    void AddSoundLevelRow(QVBoxLayout* layout);
    void FillSounds();

    Program& program_;
};

}  // namespace sb
