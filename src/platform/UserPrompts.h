#pragma once
#include <QString>
#include <optional>

namespace sb {

// Every message box of the program has the title "Stormbell Alerts".
inline constexpr const char* kMessageTitle = "Stormbell Alerts";

enum class PromptIcon { Information, Warning, Critical, Question, None };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

// Modal questions to the user; tests answer them through a fake.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual PromptAnswer MessageBox(const QString& text, PromptButtons buttons, PromptIcon icon,
                                    bool bringToForeground = false) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
};

}  // namespace sb
