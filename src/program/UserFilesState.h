#pragma once
#include <QString>

namespace sb {

struct UserFilesState {
    bool StoreFilesInProgramFolder = false;
    QString UserFolder;  // without a trailing separator
};

}  // namespace sb
