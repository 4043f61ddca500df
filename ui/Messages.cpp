#include "ui/Messages.h"

#include "base/Strings.h"

#include <QFile>

namespace kestrine {

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) {
    return text.toStdString();
}

QString PathToQt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

platform::MessageAnswer ShowAppMessage(QWidget* owner, const QString& text,
                                       platform::MessageIcon icon, platform::MessageButtons buttons,
                                       const QString& details) {
    platform::MessageRequest request;
    request.owner = owner;
    request.text = text;
    request.caption = ToQt(strings::kAppTitle);
    request.buttons = buttons;
    request.icon = icon;
    request.detailedText = details;
    return platform::ShowMessage(request);
}

bool AskOverwrite(const std::string& outputFile) {
    return ShowAppMessage(nullptr, PathToQt(outputFile) + ToQt(strings::kOverwriteQuestion),
                          platform::MessageIcon::Information,
                          platform::MessageButtons::YesNo) != platform::MessageAnswer::No;
}

} // namespace kestrine
