#pragma once
#include <QWidget>

namespace sb {

struct OptionsState;

// One page of the Options dialog: it fills itself once from the settings, reports every
// edit through Changed, and writes itself (with its side effects) when the dialog applies.
// Each page keeps the parts of the program it works on.
class OptionsPage : public QWidget {
    Q_OBJECT
public:
    OptionsPage(OptionsState& state, QWidget* parent);
    virtual void Load() = 0;
    virtual void Save() = 0;

signals:
    void Changed();

protected:
    OptionsState& state_;
};

}  // namespace sb
