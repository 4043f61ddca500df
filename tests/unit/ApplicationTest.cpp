/*
 * Tests the platform layer's message boxes. It covers the full stop added to error texts and an
 * exception thrown from an event-loop callback being shown as an error while the loop goes on. It
 * also covers a modal box that shows its text as plain text with separate details, and an opened
 * box that answers later through the event loop. The file has its own main, because the exception
 * test needs the application object to be a platform::Application.
 */
#include "platform/Application.h"
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

// A full stop is added only when the last character's code sorts after '.'. For example,
// "…process!2" ends in '2', which is after '.', so it gains a dot. "Ends with !" ends in '!',
// which is before '.', so it does not. An empty text stays empty.
TEST(DefaultErrorBox, FullStopRule) {
    const std::pair<QString, QString> cases[] = {
        {"Error while creating convert process!2", "Error while creating convert process!2."},
        {"Unable to write to /x/settings.ini", "Unable to write to /x/settings.ini."},
        {"Ends with a dot.", "Ends with a dot."},
        {"Ends with a comma,", "Ends with a comma,"},  // "," sorts before "."
        {"Ends with a dash-", "Ends with a dash-"},    // so does "-"
        {"Ends with a slash/", "Ends with a slash/."}, // "/" sorts after "."
        {"Ends with a blank ", "Ends with a blank "},
        {"Ends with !", "Ends with !"},
        {"Ends with ü", "Ends with ü."},
        {"", ""},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(platform::DefaultErrorBoxText(message), expected) << message.toStdString();
}

TEST(DefaultErrorBox, UncaughtExceptionIsShownAndTheProgramGoesOn) {
    std::vector<platform::MessageRequest> shown;
    // The hook records the box instead of showing it, so exec() is not blocked.
    const auto previous = platform::SetMessageBoxHook([&](const platform::MessageRequest& request) {
        shown.push_back(request);
        return platform::MessageAnswer::Ok;
    });
    // The exception handling under test belongs to platform::Application, so the application
    // object must be one.
    auto* app = qobject_cast<platform::Application*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // The caption is checked against this name below.
    QCoreApplication::setApplicationName("Kestrine with FFmpeg");
    QApplication::setApplicationDisplayName("Kestrine with FFmpeg");
    bool ranAfter = false;
    // The first timer throws; the second, 10 ms later, can only set ranAfter and quit if the loop
    // survived the exception.
    QTimer::singleShot(0, [] { throw std::runtime_error("Something broke"); });
    QTimer::singleShot(10, [&] {
        ranAfter = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    platform::SetMessageBoxHook(previous);

    EXPECT_TRUE(ranAfter);
    ASSERT_EQ(shown.size(), 1u);
    // The exception's what() text is shown with the full stop rule applied.
    EXPECT_EQ(shown[0].text, "Something broke.");
    EXPECT_EQ(shown[0].caption, "Kestrine with FFmpeg");
    EXPECT_EQ(shown[0].icon, platform::MessageIcon::Error);
}

// The real box: a file name that looks like markup reads as it is, and the details go under
// "Show Details...".
TEST(MessageBox, TextIsPlainAndDetailsAreShownOnRequest) {
    Qt::TextFormat format = Qt::AutoText;
    QString text, details;
    // At 0 ms this runs from the modal box's own event loop inside ShowMessage. It reads the box
    // and closes it, after which ShowMessage returns Ok.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        text = box->text();
        details = box->detailedText();
        box->close();
    });
    platform::MessageRequest request;
    // Under AutoText, "<b>" would be taken as bold markup; plain text shows it literally.
    request.text = "<b>bold.avi, file conversion failed.";
    request.detailedText = "<b>bold.avi: The file does not exist.";
    EXPECT_EQ(platform::ShowMessage(request), platform::MessageAnswer::Ok);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text, request.text);
    EXPECT_EQ(details, request.detailedText);
}

// The box that waits for no one: the caller goes on at once, and the answer comes from the event
// loop once the box has been closed; nothing comes for a receiver that is gone.
TEST(MessageBox, AnOpenedBoxAnswersLater) {
    platform::MessageRequest request;
    request.text = "x.mp3 has existed,overite it?";
    request.buttons = platform::MessageButtons::YesNo;
    std::vector<platform::MessageAnswer> answers;
    auto receiver = std::make_unique<QObject>();
    platform::OpenMessage(request, receiver.get(),
                          [&](platform::MessageAnswer answer) { answers.push_back(answer); });
    // OpenMessage has already returned, yet its box is the active modal widget and no answer has
    // come.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), request.text);
    EXPECT_TRUE(answers.empty());
    box->button(QMessageBox::Yes)->click();
    // The click alone delivers nothing; the answer arrives only when the event loop runs.
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, std::vector<platform::MessageAnswer>{platform::MessageAnswer::Yes});

    platform::OpenMessage(request, receiver.get(),
                          [&](platform::MessageAnswer answer) { answers.push_back(answer); });
    box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // The receiver is destroyed before the box closes, so this box's answer is dropped and the
    // count stays at one.
    receiver.reset();
    box->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.size(), 1u);
}

int main(int argc, char* argv[]) {
    // The offscreen platform lets the boxes open without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
