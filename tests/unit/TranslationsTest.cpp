// The translations: which one the user's languages choose, that each is whole and keeps the
// placeholders of its texts, and that the programs' words come out in it.

#include "platform/Translations.h"
#include "batch/BatchTexts.h"
#include "cli/CliOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The languages the program is translated into, as their files are named.
const QStringList kLanguages = {
    QStringLiteral("de"),    QStringLiteral("es"), QStringLiteral("fr"),   QStringLiteral("ja"),
    QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("zh_CN")};

// Puts the English texts back after a case that installed another language.
struct EnglishAfter {
    ~EnglishAfter() { platform::InstallTranslations({QStringLiteral("en")}); }
};

TEST(Translations, TheUsersLanguagesChooseTheFirstThatIsTranslated) {
    const struct {
        QStringList languages;
        const char* chosen;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"de_AT.UTF-8"}, "de"},
        {{"pt-BR", "en-US"}, "pt_BR"},
        {{"pt-PT", "fr-FR"}, "fr"}, // no European Portuguese: the next language on the list
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-Hans"}, "zh_CN"},
        {{"ja_JP.UTF-8"}, "ja"},
        {{"sr_RS@latin", "ru_RU"}, "ru"},
        {{"en-US", "de-DE"}, "en"}, // English first is English, though German follows
        {{"C"}, "en"},
        {{}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ChosenLanguage(c.languages).toStdString(), c.chosen)
            << c.languages.join(',').toStdString();
}

// The placeholders of a text: %1 to %99, %n, and the progress bar's %v.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("%(\\d{1,2}|n|v)"));
    QStringList found;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

struct Entry {
    QString context;
    QString source;
    bool unfinished = false;
    QStringList forms; // the translation, or its plural forms
};

std::vector<Entry> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Entry> entries;
    QString context;
    Entry entry;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, false, {}};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            entry.unfinished = !type.isEmpty();
            if (!numerus)
                entry.forms << xml.readElementText();
            entries.push_back(entry);
        } else if (name == QLatin1String("numerusform")) {
            entries.back().forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// Every language is whole: no text left unfinished or empty, and each translation (each plural
// form) keeps the placeholders of its English text, so that no number or name is lost.
TEST(Translations, EveryLanguageIsFinishedAndKeepsThePlaceholders) {
    std::size_t texts = 0;
    for (const QString& language : kLanguages + QStringList{QStringLiteral("en")}) {
        const QString path =
            QStringLiteral(KESTRINE_TRANSLATIONS_DIR "/kestrine_%1.ts").arg(language);
        for (const Entry& entry : ReadTs(path)) {
            const std::string where = language.toStdString() + " " + entry.context.toStdString() +
                                      ": " + entry.source.toStdString();
            EXPECT_FALSE(entry.unfinished) << where;
            EXPECT_FALSE(entry.forms.isEmpty()) << where;
            for (const QString& form : entry.forms) {
                EXPECT_FALSE(form.isEmpty()) << where;
                EXPECT_EQ(Placeholders(form), Placeholders(entry.source))
                    << where << " -> " << form.toStdString();
            }
            ++texts;
        }
    }
    EXPECT_GT(texts, 7u * 250u);
}

// The words the programs make at run time come out in the installed language, in its plural
// forms; English again once English is installed.
TEST(Translations, TheProgramsWordsComeOutInTheInstalledLanguage) {
    const EnglishAfter english;
    const kestrine::TFailure diskFull{.kind = kestrine::TFailureKind::DiskFull};
    const std::string englishReason = kestrine::ReasonText(diskFull);
    EXPECT_EQ(englishReason, "The disk is full.");
    EXPECT_EQ(kestrine::SummaryText(1, 0), "1 file converted");
    EXPECT_EQ(kestrine::SummaryText(3, 2), "3 files converted, 2 failed");

    for (const QString& language : kLanguages) {
        ASSERT_EQ(platform::InstallTranslations({language}), language);
        EXPECT_NE(kestrine::ReasonText(diskFull), englishReason) << language.toStdString();
        EXPECT_NE(kestrine::cli::UsageText().substr(0, 40),
                  std::string("Usage: kestrine-cli --profile TEXT (--output-dir DIR | "))
            << language.toStdString();
        // The number is in the text, whatever the language does with it.
        EXPECT_NE(kestrine::SummaryText(21, 0).find("21"), std::string::npos)
            << language.toStdString();
    }
    // Russian has three plural forms: 1, 2 to 4, 5 and more.
    platform::InstallTranslations({QStringLiteral("ru")});
    const std::string one = kestrine::SummaryText(1, 0);
    const std::string few = kestrine::SummaryText(3, 0);
    const std::string many = kestrine::SummaryText(5, 0);
    EXPECT_NE(one.substr(1), few.substr(1));
    EXPECT_NE(few.substr(1), many.substr(1));

    platform::InstallTranslations({QStringLiteral("en")});
    EXPECT_EQ(kestrine::ReasonText(diskFull), englishReason);
    EXPECT_EQ(kestrine::SummaryText(2, 1), "2 files converted, 1 failed");
}

} // namespace
