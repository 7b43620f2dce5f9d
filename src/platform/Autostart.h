#pragma once
#include <QString>

namespace sb {

// The entry that starts the program when the user logs in.
class Autostart {
public:
    virtual ~Autostart() = default;
    // The command the entry runs; empty when there is none or it is switched off.
    virtual QString Command() = 0;
    // Creates the entry, or switches the user's own back on with this command.
    virtual bool Enable(const QString& command) = 0;
    virtual bool Disable() = 0;
};

// The entry names the program in the program folder, whatever the running file is called.
inline QString AutostartCommand(const QString& programFolder) {
    return programFolder + "/SBAlerts";
}

}  // namespace sb
