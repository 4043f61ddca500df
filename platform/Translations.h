#pragma once

// The user's language. The program's texts are written in English; its translations are built
// into it (":/i18n/kestrine_<language>.qm"), and Qt's own texts (the buttons of a box, the file
// dialog) come from Qt's translations beside the Qt libraries.

#include <QString>
#include <QStringList>

namespace platform {

// The languages the user reads, best first, as Qt reads them from the environment (LANGUAGE,
// then LC_ALL, LC_MESSAGES, LANG): "de-DE", "pt-BR", "zh-Hans-CN"...
QStringList UserLanguages();

// The first of languages that the program is translated into: each is tried whole, then without
// its territory ("pt_BR", then "pt"); a script is passed over ("zh-Hans-CN" gives "zh_CN").
// "en" when none has a translation, or when English comes first.
QString ChosenLanguage(const QStringList& languages);

// Installs on the running application the translations of ChosenLanguage(languages), ours and
// Qt's own for the same language, over the English plural forms ("1 file", "2 files"), which
// are always installed. Installing again replaces what was installed before. Returns the
// language chosen.
QString InstallTranslations(const QStringList& languages = UserLanguages());

} // namespace platform
