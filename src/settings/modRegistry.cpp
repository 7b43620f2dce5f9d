/*
 * Passes registry reads, writes and removals on to the given RegistryBackend, and builds the
 * command text for the run entry.
 */
#include "settings/modRegistry.h"

#include <QCoreApplication>

namespace sb::modRegistry {

QString ReadRegistryValue(RegistryBackend& registry, const QString& root, const QString& path,
                          const QString& name) {
    // Pending events are handled before the read, so the value returned includes what their
    // handlers wrote, and callers must expect other state to change.
    QCoreApplication::processEvents();
    return registry.Read(root, path, name);
}

void SetRegistryValue(RegistryBackend& registry, const QString& root, const QString& path,
                      const QString& name, const QString& data, int) {
    registry.Write(root, path, name, data);
}

void DeleteRegistryValue(RegistryBackend& registry, const QString& root, const QString& path,
                         const QString& name) {
    registry.Remove(root, path, name);
}

QString RunEntryCommand(const QString& programFolder) { return programFolder + "/SBAlerts"; }

}  // namespace sb::modRegistry
