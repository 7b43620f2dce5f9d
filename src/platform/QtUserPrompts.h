#pragma once
#include "platform/UserPrompts.h"

namespace sb::platform {

// Message boxes and the input box as Qt dialogs, titled "Stormbell Alerts".
class QtUserPrompts final : public UserPrompts {
public:
    PromptAnswer MessageBox(const QString& text, PromptButtons buttons, PromptIcon icon,
                            bool bringToForeground) override;
    std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
};

}  // namespace sb::platform
