/*
 * Names the registry places and declares the calls that read, write and delete values there. The
 * backend is an argument of each call, so the caller decides which store is used.
 */
#pragma once
#include <QString>

#include "platform/RegistryBackend.h"

namespace sb::modRegistry {

inline const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");
inline const QString kMouseKey = QStringLiteral("Control Panel\\Mouse");
// Under the current user's root, Windows runs the commands listed in this key when that user signs
// in.
inline const QString kRunKey = QStringLiteral("Software\\microsoft\\windows\\currentversion\\run");
inline const QString kRunValueName = QStringLiteral("StormbellAlerts");
// The number Windows gives to REG_SZ, a text value.
inline constexpr int kRegSz = 1;

QString ReadRegistryValue(RegistryBackend& registry, const QString& root, const QString& path,
                          const QString& name);
void SetRegistryValue(RegistryBackend& registry, const QString& root, const QString& path,
                      const QString& name, const QString& data, int valueType = kRegSz);
void DeleteRegistryValue(RegistryBackend& registry, const QString& root, const QString& path,
                         const QString& name);

// The run entry names the program in the program folder, whatever the running file is called.
QString RunEntryCommand(const QString& programFolder);

}  // namespace sb::modRegistry
