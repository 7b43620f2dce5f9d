#pragma once
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace sb::test {

// Installs the program's own translation into `language` (as compiled into :/i18n by the
// library sbtranslations) while it lives; "" installs none, leaving the English source texts.
class ProgramLanguage {
public:
    explicit ProgramLanguage(const QString& language) {
        if (language.isEmpty()) return;
        loaded_ = translator_.load(QLocale(language), QStringLiteral("stormbell-alerts"),
                                   QStringLiteral("_"), QStringLiteral(":/i18n")) &&
                  QCoreApplication::installTranslator(&translator_);
    }
    ~ProgramLanguage() {
        if (loaded_) QCoreApplication::removeTranslator(&translator_);
    }
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// While it lives, "translates" every text of one context into "[xx] " and the source text,
// so a test sees which texts reach the translator without knowing any language.
class MarkingTranslator final : public QTranslator {
public:
    explicit MarkingTranslator(const char* context) : context_(context) {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        if (context == nullptr || context_ != context) return {};
        return Marked(QString::fromUtf8(sourceText));
    }
    static QString Marked(const QString& text) { return QStringLiteral("[xx] ") + text; }

private:
    QByteArray context_;
};

}  // namespace sb::test
