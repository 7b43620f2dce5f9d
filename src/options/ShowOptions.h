#pragma once
#include "program/Program.h"

class QWidget;

namespace sb {

// Shows a fresh OptionsDialog modally and returns when it has closed.
void ShowOptionsDialog(Program& program, QWidget* owner = nullptr);

}  // namespace sb
