#pragma once
#include <QString>
#include <optional>

// The reversible shift the stored proxy user name has always used: character i (from 1)
// moves up by i. It hides nothing; secrets go to the secret service instead.
namespace sb::scramble {

// nullopt when a character is outside the single-byte range or would pass code 255.
std::optional<QString> ScrambleText(const QString& text);
// nullopt when a code would fall below 0 (or the text was never scrambled by us).
std::optional<QString> UnscrambleText(const QString& text);

}  // namespace sb::scramble
