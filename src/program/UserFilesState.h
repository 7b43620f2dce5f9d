#pragma once
#include <QString>

namespace sb {

struct UserFilesState {
    bool filesInProgramFolder = false;
    QString userFolder;  // without a trailing separator
};

}  // namespace sb
