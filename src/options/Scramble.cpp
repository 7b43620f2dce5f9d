/*
 * Shifts each character code by its position, up or down, within 0 to 255.
 */
#include "options/Scramble.h"

namespace sb::scramble {
namespace {

constexpr int kHighestCode = 255;

// Shifting "abc" up gives "bdf"; one character out of range rejects the whole text.
std::optional<QString> Shift(const QString& text, int direction) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = text.at(i).unicode() + direction * static_cast<int>(i + 1);
        // The original code is tested too: 256 shifted down by 1 would otherwise pass.
        if (text.at(i).unicode() > kHighestCode || code < 0 || code > kHighestCode)
            return std::nullopt;
        result.append(QChar(code));
    }
    return result;
}

}  // namespace

std::optional<QString> ScrambleText(const QString& text) { return Shift(text, +1); }

std::optional<QString> UnscrambleText(const QString& text) { return Shift(text, -1); }

}  // namespace sb::scramble
