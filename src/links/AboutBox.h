#pragma once
#include "program/Program.h"

namespace sb {

// Shows frmAbout modally, without an owner window.
void ShowAboutBox(Program& program);

}  // namespace sb
