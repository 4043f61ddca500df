// The FFmpeg location dialog: "&Default", the file dialog, the focus on opening and the check on
// OK.

#include "ui/Useanother.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace kestrine;

namespace {

// Installs a message box hook for as long as it lives: each request is kept in shown and answered
// Ok, so no real box waits for a click. Recorders restore one another in reverse order, which
// their scopes give.
class MessageRecorder {
public:
    MessageRecorder() {
        previous = platform::SetMessageBoxHook([this](const platform::MessageRequest& request) {
            shown.push_back(request);
            return platform::MessageAnswer::Ok;
        });
    }
    // Puts back the hook that was in place, so the lambda holding this object's address is not
    // called once the object is gone.
    ~MessageRecorder() { platform::SetMessageBoxHook(previous); }
    std::vector<platform::MessageRequest> shown;

private:
    platform::MessageBoxHook previous;
};

// Sets the path and the check box before the form is shown, then looks up its controls by object
// name. The tests use these pointers unchecked, so each name must match a child of the form.
struct Dialog {
    Dialog(const QString& path, bool notUseAnother) {
        form.SetPath(path);
        form.SetNotUseAnother(notUseAnother);
        form.show();
        edit = form.findChild<QLineEdit*>("Edit1");
        dontUseIt = form.findChild<QCheckBox*>("cbNotUseAnother");
        browse = form.findChild<QPushButton*>("bBrowser");
        byDefault = form.findChild<QPushButton*>("bDefault");
        ok = form.findChild<QPushButton*>("bOK");
        cancel = form.findChild<QPushButton*>("bCancel");
    }
    // The form is a member, so the control pointers stay valid for exactly as long as the Dialog.
    TfrmUseFFmpeg form;
    QLineEdit* edit;
    QCheckBox* dontUseIt;
    QPushButton* browse;
    QPushButton* byDefault;
    QPushButton* ok;
    QPushButton* cancel;
};

} // namespace

// A minimum size equal to the maximum size means the dialog cannot be resized. No button is
// auto-default or default, which the Escape/Enter test below relies on.
TEST(UseFFmpegDialog, OpensAsAFixedDialogWithItsValues) {
    Dialog d("/opt/ffmpeg/bin/ffmpeg", true);
    EXPECT_EQ(d.form.windowTitle(), "Use another FFmpeg");
    EXPECT_EQ(d.form.minimumSize(), QSize(368, 139));
    EXPECT_EQ(d.form.maximumSize(), QSize(368, 139));
    EXPECT_EQ(d.edit->text(), "/opt/ffmpeg/bin/ffmpeg");
    EXPECT_TRUE(d.dontUseIt->isChecked());
    for (auto* button : {d.browse, d.byDefault, d.ok, d.cancel})
        EXPECT_FALSE(button->autoDefault() || button->isDefault()) << button->objectName().data();
    // The whole check box text is visible.
    EXPECT_GE(d.dontUseIt->width(), d.dontUseIt->sizeHint().width());
}

// Each form is activated in turn. The edit field takes the focus only when it holds a path.
TEST(UseFFmpegDialog, AStoredPathTakesTheFocusAnEmptyOneDoesNot) {
    Dialog stored("/usr/bin/ffmpeg", false);
    QApplication::setActiveWindow(&stored.form);
    EXPECT_EQ(stored.form.focusWidget(), stored.edit);

    Dialog empty("", false);
    QApplication::setActiveWindow(&empty.form);
    EXPECT_NE(empty.form.focusWidget(), empty.edit);
}

// A trailing slash is not doubled ("/opt/kestrine/" gives "/opt/kestrine/ffmpeg"). The root gives
// "/ffmpeg". A non-ASCII folder name passes through unchanged.
TEST(UseFFmpegDialog, DefaultIsTheProgramFolderPlusFFmpegAndTestsNothing) {
    struct {
        const char* dir;
        const char* path;
    } cases[] = {{"/opt/kestrine", "/opt/kestrine/ffmpeg"},
                 {"/opt/kestrine/", "/opt/kestrine/ffmpeg"},
                 {"/", "/ffmpeg"},
                 {"/home/jö/bin", "/home/jö/bin/ffmpeg"}};
    for (const auto& c : cases)
        EXPECT_EQ(DefaultFFmpegPath(QString::fromUtf8(c.dir)), QString::fromUtf8(c.path)) << c.dir;

    // There is no ffmpeg beside the test program: "&Default" fills the path anyway, leaves the
    // check box, and OK then refuses it.
    Dialog d("", false);
    QTest::mouseClick(d.byDefault, Qt::LeftButton);
    const QString expected = QCoreApplication::applicationDirPath() + "/ffmpeg";
    // This guards the premise: with an ffmpeg beside the test binary, OK would accept the path and
    // the refusal below would not hold.
    ASSERT_FALSE(QFile::exists(expected));
    EXPECT_EQ(d.edit->text(), expected);
    EXPECT_FALSE(d.dontUseIt->isChecked());
    // The recorder is created after the Default click, so it counts only what OK shows. That is
    // exactly one refusal, and the form stays open.
    MessageRecorder messages;
    QTest::mouseClick(d.ok, Qt::LeftButton);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(d.form.isVisible());
}

TEST(UseFFmpegDialog, BrowseListsOnlyFFmpegAndTakesThePickedFile) {
    std::vector<platform::OpenFilesRequest> requests;
    QStringList answer{"/srv/tools/ffmpeg"};
    // The hook returns answer, which is captured by reference. Clearing it later makes the next
    // Browse see an empty list, as from a cancelled file dialog.
    auto previous = platform::SetOpenFilesHook([&](const platform::OpenFilesRequest& request) {
        requests.push_back(request);
        return answer;
    });
    Dialog d("/old/ffmpeg", false);
    QTest::mouseClick(d.browse, Qt::LeftButton);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].filter, "ffmpeg (ffmpeg)");
    EXPECT_FALSE(requests[0].multiple);
    EXPECT_TRUE(requests[0].title.isEmpty());
    EXPECT_TRUE(requests[0].startFolder.isEmpty());
    // The form is passed as the owner, so the file dialog belongs to this dialog.
    EXPECT_EQ(requests[0].owner, &d.form);
    EXPECT_EQ(d.edit->text(), "/srv/tools/ffmpeg");

    // Cancelling the file dialog changes nothing.
    answer.clear();
    QTest::mouseClick(d.browse, Qt::LeftButton);
    EXPECT_EQ(d.edit->text(), "/srv/tools/ffmpeg");
    platform::SetOpenFilesHook(previous);
}

// The files cover each refusal. "my-encoder" is an empty file with a name other than ffmpeg.
// "ffmpeg" is a link to it. "gone" links to a name that is never created. "ffmpeg-missing" is
// never created at all.
TEST(UseFFmpegDialog, OkAcceptsAnExistingFileOrDontUseItAndRefusesTheRest) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath("my-encoder");
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString link = dir.filePath("ffmpeg");
    ASSERT_TRUE(QFile::link(copy, link));
    const QString dangling = dir.filePath("gone");
    ASSERT_TRUE(QFile::link(dir.filePath("nothing"), dangling));
    const QString missing = dir.filePath("ffmpeg-missing");

    struct {
        bool dontUseIt;
        QString path;
        bool accepted;
    } cases[] = {
        {true, "", true},           {true, missing, true},   {true, dir.path(), true},
        {false, copy, true},        {false, link, true},     {false, "", false},
        {false, dir.path(), false}, {false, missing, false}, {false, dangling, false},
        {false, copy + "/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.path + (c.dontUseIt ? " (don't use it)" : "")).toStdString());
        // The free function and the dialog's OK must agree on every case.
        EXPECT_EQ(FFmpegChoiceAccepted(c.dontUseIt, c.path), c.accepted);

        // The recorder is declared after the Dialog, so it is destroyed first and restores the
        // hook while the form still exists.
        Dialog d(c.path, c.dontUseIt);
        MessageRecorder messages;
        QTest::mouseClick(d.ok, Qt::LeftButton);
        if (c.accepted) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(d.form.result(), QDialog::Accepted);
            EXPECT_EQ(d.form.Path(), c.path);
            EXPECT_EQ(d.form.NotUseAnother(), c.dontUseIt);
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "This FFmpeg.exe file does not exist.");
        EXPECT_EQ(messages.shown[0].caption, "Kestrine with FFmpeg");
        EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Information);
        EXPECT_TRUE(d.form.isVisible());
        // A refused path stays in the field for the user to correct.
        EXPECT_EQ(d.edit->text(), c.path);
    }
}

// The path would be refused by OK, yet Cancel shows nothing, so Cancel does not run the check.
TEST(UseFFmpegDialog, CancelClosesWithoutOkAndWithoutACheck) {
    Dialog d("", false);
    d.edit->setText("/nowhere/ffmpeg");
    d.dontUseIt->setChecked(true);
    MessageRecorder messages;
    QTest::mouseClick(d.cancel, Qt::LeftButton);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(d.form.result(), QDialog::Rejected);
    EXPECT_FALSE(d.form.isVisible());
}

// No button is the default or the cancel button: Escape leaves the dialog open, Enter in a field
// presses nothing, Enter on a button presses that one, and Enter toggles the check box.
TEST(UseFFmpegDialog, EscapeDoesNotCloseAndEnterPressesOnlyTheFocusedButton) {
    // The path does not exist and the check box is clear, so a run of OK's check shows up as one
    // recorded message. That is how the test sees whether OK was pressed.
    Dialog d("/nowhere/ffmpeg", false);
    QApplication::setActiveWindow(&d.form);
    MessageRecorder messages;
    for (QWidget* at : std::initializer_list<QWidget*>{d.edit, d.ok, d.dontUseIt}) {
        at->setFocus();
        QTest::keyClick(at, Qt::Key_Escape);
        EXPECT_TRUE(d.form.isVisible()) << at->objectName().toStdString();
    }
    d.edit->setFocus();
    // Both the main Return key and the keypad Enter are tried.
    QTest::keyClick(d.edit, Qt::Key_Return);
    QTest::keyClick(d.edit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(d.form.isVisible());

    d.dontUseIt->setFocus();
    QTest::keyClick(d.dontUseIt, Qt::Key_Return);
    EXPECT_TRUE(d.dontUseIt->isChecked());
    // The second press clears the box again, so OK below still meets a path it must refuse.
    QTest::keyClick(d.dontUseIt, Qt::Key_Return);
    EXPECT_FALSE(d.dontUseIt->isChecked());
    EXPECT_TRUE(d.form.isVisible());

    d.ok->setFocus();
    QTest::keyClick(d.ok, Qt::Key_Return);
    EXPECT_EQ(messages.shown.size(), 1u); // OK's check ran and refused the path
    EXPECT_TRUE(d.form.isVisible());
    d.cancel->setFocus();
    // Enter on Cancel closes the dialog as rejected without a check, just as a click does.
    QTest::keyClick(d.cancel, Qt::Key_Return);
    EXPECT_FALSE(d.form.isVisible());
    EXPECT_EQ(d.form.result(), QDialog::Rejected);
}
