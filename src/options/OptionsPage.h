#pragma once
#include <QWidget>

namespace sb {

struct Program;
struct OptionsState;

// One page of the Options dialog: it fills itself once from the settings, reports every
// edit through Changed, and writes itself (with its side effects) when the dialog applies.
class OptionsPage : public QWidget {
    Q_OBJECT
public:
    OptionsPage(Program& program, OptionsState& state, QWidget* parent);
    virtual void Load() = 0;
    virtual void Save() = 0;

signals:
    void Changed();

protected:
    Program& program_;
    OptionsState& state_;
};

}  // namespace sb
