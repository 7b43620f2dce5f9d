#include <gtest/gtest.h>

#include "settings/GeneralDate.h"

using namespace sb;

// The test main pins the en_US locale: short date M/d/yy, long time h:mm:ss AP.
TEST(GeneralDate, IsShortDateBlankLongTimeAndTheDateAloneAtMidnight) {
    EXPECT_EQ(generaldate::Format(QDateTime(QDate(2008, 1, 2), QTime(15, 4, 5))),
              "1/2/08 3:04:05 PM");
    EXPECT_EQ(generaldate::Format(QDateTime(QDate(2008, 1, 2), QTime(0, 0))), "1/2/08");
    EXPECT_EQ(generaldate::Format(QDateTime(QDate(2008, 1, 2), QTime(0, 0, 1))),
              "1/2/08 12:00:01 AM");
}

TEST(GeneralDate, ReadsBackWhatItWrites) {
    const QDateTime when(QDate(2026, 12, 18), QTime(23, 59, 58));
    EXPECT_EQ(generaldate::Parse(generaldate::Format(when)).time(), when.time());
    EXPECT_EQ(generaldate::Parse("1/2/08").time(), QTime(0, 0));
    EXPECT_FALSE(generaldate::Parse("not a date").isValid());
}

TEST(GeneralDate, ADateWithBlanksInItsLocaleIsWrittenInIsoForm) {
    const QString text =
        generaldate::Format(QDateTime(QDate(2008, 1, 2), QTime(15, 4, 5)), QLocale::c());
    EXPECT_EQ(text, "2008-01-02 15:04:05");
}

// The tooltip's time has no zone, whether the locale puts it last (en_US, C) or first.
class GeneralDateZone : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneralDateZone, IsLeftOutAtEitherEnd) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(locale.timeFormat(QLocale::LongFormat).contains(u't'));
    const QString text = generaldate::Format(QDateTime(QDate(2008, 1, 2), QTime(15, 4, 5)), locale);
    EXPECT_FALSE(text.contains(QStringLiteral("UTC"))) << qPrintable(text);
    EXPECT_EQ(text, text.trimmed());
}

INSTANTIATE_TEST_SUITE_P(Locales, GeneralDateZone, ::testing::Values("en_US", "C", "nus_SS"));
