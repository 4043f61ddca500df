#include "platform/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace platform {

namespace {

const QString kOurs = QStringLiteral(":/i18n/kestrine_%1.qm");

// The names a language is looked up by, the most particular first: "pt_BR", "pt".
QStringList Candidates(QString language) {
    // "de_DE.UTF-8", "sr_RS@latin": the code set and the modifier say nothing of the language.
    language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = language.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString code = parts.front().toLower();
    QString territory;
    QString script;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4)
            script = parts[i];
        else
            territory = parts[i].toUpper();
    }
    // Chinese written in its simplified script is what mainland China reads.
    if (code == QLatin1String("zh") && territory.isEmpty() &&
        script.compare(QLatin1String("Hans"), Qt::CaseInsensitive) == 0)
        territory = QStringLiteral("CN");
    QStringList names;
    if (!territory.isEmpty())
        names << code + QLatin1Char('_') + territory;
    names << code;
    return names;
}

// What InstallTranslations put on the application, taken off again before it installs anew.
std::array<QTranslator*, 3>& Installed() {
    static std::array<QTranslator*, 3> installed{};
    return installed;
}

void Install(std::size_t slot, const QString& file) {
    QTranslator*& translator = Installed()[slot];
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (file.isEmpty())
        return;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(file)) {
        delete loaded;
        return;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
}

} // namespace

QStringList UserLanguages() {
    return QLocale::system().uiLanguages();
}

QString ChosenLanguage(const QStringList& languages) {
    for (const QString& language : languages) {
        for (const QString& name : Candidates(language)) {
            if (name == QLatin1String("en") || QFile::exists(kOurs.arg(name)))
                return name;
        }
    }
    return QStringLiteral("en");
}

QString InstallTranslations(const QStringList& languages) {
    const QString chosen = ChosenLanguage(languages);
    const bool english = chosen == QLatin1String("en");
    // The later a translator is installed, the earlier it is asked: the English plural forms
    // answer only what the chosen language leaves open. Of Qt's texts the program shows only
    // Qt Base's (boxes, dialogs, the edits' menus).
    Install(0, kOurs.arg(QStringLiteral("en")));
    Install(1, english ? QString() : kOurs.arg(chosen));
    Install(2, english ? QString()
                       : QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_") + chosen + QStringLiteral(".qm"));
    return chosen;
}

} // namespace platform
