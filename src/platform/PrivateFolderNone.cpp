#include <QDir>

#include "platform/PrivateFolder.h"

namespace sb::platform {

// Elsewhere the temporary folder is the user's own already.
QString UserTempFolder() { return QDir::tempPath(); }

}  // namespace sb::platform
