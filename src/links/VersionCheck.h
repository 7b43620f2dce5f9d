#pragma once
#include <QString>

#include "program/Program.h"

namespace sb {

// "Check for New Version": asks the maker's site and tells the user the outcome.
void CheckForNewVersion(Program& program);
// True when the offered version is newer than the running one (dot-separated numbers).
bool IsNewerVersion(const QString& offered, const QString& running);

}  // namespace sb
