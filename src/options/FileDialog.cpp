/*
 * Turns a request into a question for the prompts, and the chosen path into a result. The result
 * splits the path into name and folder, while the request keeps the full path, so the same request
 * offers the last choice next time.
 */
#include "options/FileDialog.h"

#include <QDir>
#include <QFileInfo>

#include "platform/UserPrompts.h"

namespace sb::filedialog {
namespace {

// The platform this comes from matches patterns without regard to case.
QString CaseBlind(const QString& pattern) {
    // "*.ico" becomes "*.ico *.ICO"; a pattern without letters, such as "*", stays single.
    const QString lower = pattern.toLower();
    const QString upper = pattern.toUpper();
    return lower == upper ? pattern : lower + u' ' + upper;
}

OpenFileQuestion QuestionFor(const OpenDialogRequest& request) {
    return {request.title, request.initialFolder,
            request.filterDescription + " (" + CaseBlind(request.filterPattern) + ")",
            request.fileName};
}

OpenDialogResult ResultFor(const QString& path) {
    OpenDialogResult result;
    const QFileInfo info(path);
    // A path ending in a separator names no file and leaves the result cancelled.
    if (info.fileName().isEmpty()) return result;
    result.count = 1;
    result.files << info.fileName();
    result.folder = QDir::toNativeSeparators(info.absolutePath());
    // A root folder already ends with a separator and must not get a second.
    if (!result.folder.endsWith(QDir::separator())) result.folder += QDir::separator();
    result.cancelled = false;
    return result;
}

}  // namespace

OpenDialogResult ShowOpenDialog(UserPrompts& prompts, OpenDialogRequest& request, QWidget* owner) {
    const std::optional<QString> chosen = prompts.OpenFile(QuestionFor(request), owner);
    if (!chosen) return {};
    OpenDialogResult result = ResultFor(*chosen);
    if (!result.cancelled) request.fileName = QFileInfo(*chosen).absoluteFilePath();
    return result;
}

}  // namespace sb::filedialog
