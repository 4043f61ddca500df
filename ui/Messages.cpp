/*
 * Converts text and paths between standard strings and Qt strings, and builds the program's
 * message boxes. AppMessage fills one platform::MessageRequest with the program title as caption.
 * ShowAppMessage hands that request to platform::ShowMessage and returns its answer;
 * OpenAppMessage hands it to platform::OpenMessage with a callback instead. ProfileShown checks
 * the catalogue first, so only texts the catalogue holds are translated.
 */
#include "ui/Messages.h"

#include "base/Strings.h"
#include "batch/BatchTexts.h"
#include "profiles/Catalogue.h"

#include <QCoreApplication>

#include <QFile>
#include <QWidget>

namespace kestrine {

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
    return text.toStdString();
}

QString CatalogueText(std::string_view text) {
    // The catalogue's texts are literals, so each view ends in a NUL.
    return QCoreApplication::translate("kestrine::Catalogue", text.data());
}

// A linear scan by exact caption match: the first matching row's caption is translated, and a text
// that matches no row comes back unchanged through ToQt.
QString ProfileShown(const std::string& profileText) {
    for (const Profile& row : Catalogue()) {
        if (row.caption == profileText)
            return CatalogueText(row.caption);
    }
    return ToQt(profileText);
}

// Paths go through QFile's file-name coding rather than ToQt's UTF-8, so they use the same coding
// the file system uses.
QString PathToQt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

namespace {

platform::MessageRequest AppMessage(QWidget* owner, const QString& text, platform::MessageIcon icon,
                                    platform::MessageButtons buttons, const QString& details) {
    platform::MessageRequest request;
    request.owner = owner;
    request.text = text;
    // Every box gets the same caption from the string table, whatever its owner or icon.
    request.caption = ToQt(TableText(strings::kAppTitle));
    request.buttons = buttons;
    request.icon = icon;
    request.detailedText = details;
    return request;
}

} // namespace

platform::MessageAnswer ShowAppMessage(QWidget* owner, const QString& text,
                                       platform::MessageIcon icon, platform::MessageButtons buttons,
                                       const QString& details) {
    return platform::ShowMessage(AppMessage(owner, text, icon, buttons, details));
}

void OpenAppMessage(QWidget* owner, const QString& text, platform::MessageIcon icon,
                    platform::MessageButtons buttons, const QString& details,
                    std::function<void(platform::MessageAnswer)> done) {
    platform::OpenMessage(AppMessage(owner, text, icon, buttons, details), owner, std::move(done));
}

} // namespace kestrine
