#pragma once
#include "program/Program.h"

namespace sb {

// Shows AboutDialog modally, without an owner window.
void ShowAboutBox(const AddressSettings& addresses, const Seams& seams);

}  // namespace sb
