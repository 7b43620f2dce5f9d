#pragma once
#include <QString>
#include <optional>

class QWidget;

namespace sb {

// Every message box of the program has the title "Stormbell Alerts".
inline constexpr const char* kMessageTitle = "Stormbell Alerts";

enum class PromptIcon { Information, Warning, Critical, Question, None };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

// An open-file dialog: its caption, the folder it opens in, the file types it offers
// ("description (patterns)") and the name offered in its name box (a full path or none).
struct OpenFileQuestion {
    QString title;
    QString folder;
    QString filter;
    QString fileName;
};

// Modal questions to the user; tests answer them through a fake.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual PromptAnswer MessageBox(const QString& text, PromptButtons buttons, PromptIcon icon,
                                    bool bringToForeground = false) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> InputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // The path chosen over owner, which need not exist; nullopt when the user cancels.
    virtual std::optional<QString> OpenFile(const OpenFileQuestion& question, QWidget* owner) = 0;
};

}  // namespace sb
