/*
 * Turns the threat fields of a stored alert into display lines and comparable values.
 * DescribeThreat goes through the fields in a fixed order and adds a line for each one that is
 * stated and readable. DetectionRank, HailInches and GustMph give the ranks and numbers, and
 * DescribeThreat uses the first two itself for its wording and its hail line. Fields are parsed
 * anew at each call, and one that cannot be read is left out or shown as sent, depending on the
 * field.
 */
#include "alerts/AlertThreat.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>

namespace sb::alertthreat {
namespace {

// Must equal the literal in the QT_TRANSLATE_NOOP marks, because a translation is found only under
// the context it was marked with.
constexpr const char* kContext = "sb::alertthreat";
constexpr double kMphPerKnot = 1.150779;

// The marks around the texts only expose them to the translation tools; the lookup happens here,
// at run time.
QString Tr(const char* text) { return QCoreApplication::translate(kContext, text); }

// The NWS's own words, shown in the user's language; any other value as sent.
QString DetectionWord(const QString& value) {
    switch (DetectionRank(value)) {
        case 1:
            return Tr(QT_TRANSLATE_NOOP("sb::alertthreat", "possible"));
        case 2:
            return Tr(QT_TRANSLATE_NOOP("sb::alertthreat", "radar indicated"));
        case 3:
            return Tr(QT_TRANSLATE_NOOP("sb::alertthreat", "observed"));
        default:
            // Rank 0 also covers words not known here, so a new term still reaches the user.
            return value.trimmed();
    }
}

QString DamageWord(const QString& value) {
    const QString word = value.trimmed().toUpper();
    if (word == QLatin1String("CONSIDERABLE"))
        return Tr(QT_TRANSLATE_NOOP("sb::alertthreat", "considerable"));
    if (word == QLatin1String("CATASTROPHIC"))
        return Tr(QT_TRANSLATE_NOOP("sb::alertthreat", "catastrophic"));
    return value.trimmed();
}

// "70 MPH", "34 KTS": a whole number and a unit.
struct Speed {
    int value = 0;
    bool knots = false;
};

// The pattern spans the whole text, so "up to 70 MPH" is not read at all. At most three digits are
// taken, which keeps toInt in range.
std::optional<Speed> ReadSpeed(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,3})\\s*(MPH|KTS?)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return Speed{match.captured(1).toInt(),
                 match.captured(2).startsWith(u'K', Qt::CaseInsensitive)};
}

// "...storm...294DEG...29KT...41.26,-76.18": where it comes from and how fast.
QString MotionLine(const QString& text) {
    // Not anchored, as other parts stand before and after. "...294DEG...29KT" gives "Moving from
    // 294° at 29 kt"; without both parts there is no line.
    static const QRegularExpression pattern(
        QStringLiteral("\\.\\.\\.(\\d{1,3})DEG\\.\\.\\.(\\d{1,3})KT"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return {};
    // Going through toInt drops leading zeros: "030DEG" is shown as 30°.
    return Tr(QT_TRANSLATE_NOOP("sb::alertthreat", "Moving from %1\u00b0 at %2 kt"))
        .arg(match.captured(1).toInt())
        .arg(match.captured(2).toInt());
}

// The label needs a %1 for the value and comes in untranslated. A blank value adds no line.
void AddIfSaid(QStringList& lines, const char* label, const QString& value,
               QString (*word)(const QString&)) {
    if (!value.trimmed().isEmpty())
        lines << QCoreApplication::translate(kContext, label).arg(word(value));
}

}  // namespace

// Case and extra blanks do not matter: "radar  indicated" ranks 2. An unknown word ranks 0, the
// same as an empty one.
int DetectionRank(const QString& value) {
    const QString word = value.simplified().toUpper();
    if (word == QLatin1String("POSSIBLE")) return 1;
    if (word == QLatin1String("RADAR INDICATED")) return 2;
    if (word == QLatin1String("OBSERVED")) return 3;
    return 0;
}

std::optional<double> HailInches(const StoredAlert& alert) {
    bool ok = false;
    const double inches = alert.Extra(AlertExtra::MaxHailSize).trimmed().toDouble(&ok);
    if (!ok || !(inches > 0) || inches > 20) return std::nullopt;
    return inches;
}

std::optional<int> GustMph(const StoredAlert& alert) {
    const auto speed = ReadSpeed(alert.Extra(AlertExtra::MaxWindGust));
    if (!speed) return std::nullopt;
    // "34 KTS" is 34 * 1.150779 = 39.13, so 39 mph.
    return speed->knots ? int(std::lround(speed->value * kMphPerKnot)) : speed->value;
}

QStringList DescribeThreat(const StoredAlert& alert, const QLocale& locale) {
    QStringList lines;
    AddIfSaid(lines, QT_TRANSLATE_NOOP("sb::alertthreat", "Tornado: %1"),
              alert.Extra(AlertExtra::TornadoDetection), DetectionWord);
    if (const auto inches = HailInches(alert))
        lines << Tr(QT_TRANSLATE_NOOP("sb::alertthreat", "Hail up to %1 in"))
                     .arg(locale.toString(*inches, 'f', 2));
    // Shows the gust in the unit the alert used, so "34 KTS" stays 34 kt here although GustMph
    // compares it as 39.
    if (const auto speed = ReadSpeed(alert.Extra(AlertExtra::MaxWindGust)))
        lines << (speed->knots
                      ? Tr(QT_TRANSLATE_NOOP("sb::alertthreat", "Wind gusts up to %1 kt"))
                      : Tr(QT_TRANSLATE_NOOP("sb::alertthreat", "Wind gusts up to %1 mph")))
                     .arg(locale.toString(speed->value));
    AddIfSaid(lines, QT_TRANSLATE_NOOP("sb::alertthreat", "Flash flooding: %1"),
              alert.Extra(AlertExtra::FlashFloodDetection), DetectionWord);
    AddIfSaid(lines, QT_TRANSLATE_NOOP("sb::alertthreat", "Flash flood damage threat: %1"),
              alert.Extra(AlertExtra::FlashFloodDamageThreat), DamageWord);
    if (const QString motion = MotionLine(alert.Extra(AlertExtra::EventMotion)); !motion.isEmpty())
        lines << motion;
    return lines;
}

}  // namespace sb::alertthreat
