#pragma once
#include "program/Program.h"

namespace sb {

// Shows AboutDialog modally, without an owner window.
void ShowAboutBox(Program& program);

}  // namespace sb
