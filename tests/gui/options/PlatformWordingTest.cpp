// The Options dialog in the words of the desktop it runs on, in English and in Spanish: the
// Linux program names no part of another system, in no text shown or spoken.
#include "OptionsFixture.h"
#include "options/GeneralPage.h"
#include "support/ShownTexts.h"
#include "support/TestLanguages.h"

using namespace sb;
using namespace sb::test;

namespace {

struct LanguageCase {
    const char* name;
    const char* language;  // "" for the English source texts
};

class PlatformWording : public OptionsFixture, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        if (*GetParam().language) ASSERT_TRUE(language.loaded());
    }
    bool English() const { return !*GetParam().language; }
    ProgramLanguage language{QString::fromLatin1(GetParam().language)};
};

void ExpectNoOtherSystemNamed(const QStringList& texts) {
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QStringLiteral("Windows"))) << text.toStdString();
}

TEST_P(PlatformWording, NoTextOfAnyPageNamesWindows) {
    const QStringList texts = ShownTexts(Open());
    ExpectNoOtherSystemNamed(texts);
    if (English()) {
        // The walk reached the three places the desktop has its own words for.
        EXPECT_TRUE(texts.contains("&Start Stormbell Alerts when I log in"))
            << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains("folder (files are normally stored in my home folder)"));
        EXPECT_TRUE(texts.contains("Icon to display in the notification area:"));
    }
}

// Into the program folder and back: each way has its own message.
TEST_P(PlatformWording, TheRestartMessagesNameTheHomeFolder) {
    Open();
    Click(dialog->generalPage->userFilesInProgramFolderCheck);
    Click(dialog->applyButton);
    Click(dialog->generalPage->userFilesInProgramFolderCheck);
    Click(dialog->applyButton);
    ASSERT_EQ(t.prompts.shown.size(), 2);
    ExpectNoOtherSystemNamed({t.prompts.shown[0].text, t.prompts.shown[1].text});
    EXPECT_NE(t.prompts.shown[0].text, t.prompts.shown[1].text);
    if (English())
        EXPECT_TRUE(t.prompts.shown[1].text.endsWith("user files in your home folder."))
            << t.prompts.shown[1].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PlatformWording,
                         ::testing::Values(LanguageCase{"English", ""},
                                           LanguageCase{"Spanish", "es"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
