#pragma once
#include "platform/UserPrompts.h"

namespace sb::platform {

// Message boxes and the input box as Qt dialogs, titled "Stormbell Alerts"; the open-file
// dialog is Qt's own, centred on the screen.
class QtUserPrompts final : public UserPrompts {
public:
    PromptAnswer MessageBox(const QString& text, PromptButtons buttons, PromptIcon icon,
                            bool bringToForeground) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> OpenFile(const OpenFileQuestion& question, QWidget* owner) override;
};

}  // namespace sb::platform
