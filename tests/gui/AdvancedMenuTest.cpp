// The main window's Advanced menu and title links, and the two dialogs it opens from its menus:
// the FFmpeg location dialog and the manual conversion dialog.

#include "GuiHooks.h"

#include "base/Strings.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/ManualConvert.h"
#include "ui/Messages.h"
#include "ui/Useanother.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

using namespace kestrine;

namespace {

// Finds the push button by object name anywhere under parent and left-clicks it. ASSERT_NE returns
// only from this void helper, so a missing button records a fatal failure while the calling test
// body keeps running.
void Click(QWidget* parent, const char* name) {
    auto* button = parent->findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Each test gets a new temporary config directory, a new set of GuiHooks and a new shown main
// window. Members are destroyed in reverse order, so frm goes before hooks and home.
class AdvancedMenuTest : public ::testing::Test {
protected:
    // XDG_CONFIG_HOME is set before TfrmMain is built, so the window reads its settings from the
    // empty per-test directory and not from the user's own config. That is what the first-start
    // expectations below rely on.
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        frm = std::make_unique<TfrmMain>();
        frm->show();
        // Waiting until the window is exposed means later clicks, key presses and popups hit a
        // mapped window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        menu = frm->findChild<QMenu*>(QStringLiteral("suiPopupMenu1"));
        ASSERT_NE(menu, nullptr);
    }
    // Closing one popup can make another one the active popup, such as a parent menu under its
    // submenu. So the loop asks again after each close until none is left, and only then destroys
    // the window.
    void TearDown() override {
        for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
             popup = QApplication::activePopupWidget())
            popup->close();
        frm.reset();
    }

    // Looks in the Advanced menu first, then anywhere in the window. Some actions, such as
    // Action1, miManualConvert and submenu items, need not be children of the menu. A missing
    // action records a non-fatal failure and returns nullptr.
    QAction* Item(const char* name) {
        auto* item = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (item == nullptr)
            item = frm->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    }
    // Recursive lookup of any widget or object type under the main window, reporting a missing
    // name as a non-fatal failure.
    template <typename T>
    T* Child(const char* name) {
        T* child = frm->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // The extension label shows the output extension of the current profile, for example
    // "(*.mp3)".
    QString ExtLabel() { return Child<QLabel>("lExtName")->text(); }
    // The profile tooltip carries the full profile text.
    QString ProfileHint() { return Child<QLabel>("fpType")->toolTip(); }

    QTemporaryDir home;
    GuiHooks hooks;
    std::unique_ptr<TfrmMain> frm;
    QMenu* menu = nullptr;
};

// Separators are written as "-", so one list checks captions and separator positions together. The
// second list checks the object names other tests look items up by.
TEST_F(AdvancedMenuTest, ItemsInOrderWithoutACheckMarkAtFirstStart) {
    QStringList captions;
    for (QAction* item : menu->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(captions, (QStringList{"Convert a &folder...", "-", "&Home Page", "-",
                                     "&Use another FFmpeg", "Files at &once", "-",
                                     "When the batch ends", "-", "&Donate", "-", "&About..."}));
    QStringList names;
    for (QAction* item : menu->actions())
        names << item->objectName();
    EXPECT_EQ(names, (QStringList{"miConvertFolder", "N5", "Homepage1", "N1", "UseanotherFFMpeg1",
                                  "Jobs1", "N4", "miWhenDone", "N3", "Donate1", "N2", "About1"}));
    // "When the batch ends": three radio items, "Do nothing" chosen at every start.
    QStringList whenDone;
    // Every item is checkable and belongs to an action group, which is what makes triggering one
    // uncheck the others.
    for (QAction* item : Item("miWhenDone")->menu()->actions()) {
        whenDone << item->text() + (item->isChecked() ? QStringLiteral(" *") : QString());
        EXPECT_TRUE(item->isCheckable());
        EXPECT_NE(item->actionGroup(), nullptr);
    }
    EXPECT_EQ(whenDone, (QStringList{"Do nothing *", "Suspend", "Power off"}));
    // Choosing Power off must clear Do nothing and be what WhenDone reports.
    Item("miPowerOff")->trigger();
    EXPECT_FALSE(Item("miDoNothing")->isChecked());
    EXPECT_EQ(frm->WhenDone(), platform::PowerAction::PowerOff);

    // iAboutClick pops the menu up, which refreshes the FFmpeg check mark. With the default config
    // the item is checkable but unchecked. Action1 is the form's Ctrl+A action.
    frm->iAboutClick();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(Item("UseanotherFFMpeg1")->isCheckable());
    EXPECT_FALSE(Item("UseanotherFFMpeg1")->isChecked());
    EXPECT_EQ(Item("Action1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
}

// Three ways of opening the menu: Ctrl+A sent to whatever has focus, a click on the image and a
// click on the address label. Each is tried with the pointer inside and outside the window.
TEST_F(AdvancedMenuTest, EveryOpenerPopsTheMenuUpAtThePointer) {
    QApplication::setActiveWindow(frm.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    const std::function<void()> openers[] = {
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier); },
        [&] { QTest::mouseClick(Child<QWidget>("WlmShiftImage1"), Qt::LeftButton); },
        [&] { QTest::mouseClick(Child<QWidget>("lbEAddress"), Qt::LeftButton); },
    };
    // A point inside the window and one outside it: the menu opens at the pointer either way.
    const QPoint outside = frm->geometry().topLeft() - QPoint(150, 150);
    // The outside point is 150 pixels up and left of the window's corner. These asserts require it
    // to stay on the screen, so the window must sit at least that far from the top-left edge.
    ASSERT_GE(outside.x(), 0);
    ASSERT_GE(outside.y(), 0);
    // Window-local (60, 120) is mapped to global coordinates, because QCursor::setPos and
    // QMenu::pos are both global.
    const QPoint inside = frm->mapToGlobal(QPoint(60, 120));
    int opener = 0;
    for (const auto& open : openers) {
        for (const QPoint& at : {inside, outside}) {
            // The trace shows the opener's index, 0 to 2. It is advanced only after both points
            // are done.
            SCOPED_TRACE(opener);
            // The pointer is placed before opening, because the menu must appear exactly at the
            // pointer, so menu->pos() must equal at.
            QCursor::setPos(at);
            open();
            EXPECT_TRUE(menu->isVisible());
            EXPECT_EQ(menu->pos(), at);
            menu->close();
            // The Ctrl+A opener sends to the focus widget, so the main window must be active again
            // before the next round.
            ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        }
        ++opener;
    }
}

// The folder edit has the focus after the start and a select-all of its own on Ctrl+A; the
// form's shortcuts win all the same, and the edit's text stays unselected.
TEST_F(AdvancedMenuTest, FormShortcutsWinOverTheFocusedFolderEdit) {
    // Key presses reach the form's shortcuts only while the window is active.
    QApplication::setActiveWindow(frm.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    auto* edit = Child<QLineEdit>("eOutputFolder");
    ASSERT_FALSE(edit->text().isEmpty());
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    // Ctrl+A goes straight to the focused edit, yet the form's action must open the menu, and the
    // edit's own select-all must not run.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(edit->hasSelectedText());
    menu->close();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));

    // After the menu closes, focus is back on the edit, and Ctrl+P must open the profile menu in
    // the same way.
    auto* profiles = frm->findChild<QMenu*>(QStringLiteral("pmType"));
    ASSERT_NE(profiles, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(profiles->isVisible());
}

// Both menus: items 21 pixels high, separators 5.
TEST_F(AdvancedMenuTest, MenuItemsAre21PixelsHighAndSeparators5) {
    // The profile menu, its category submenus and the Advanced menu are all measured.
    auto* profiles = frm->findChild<QMenu*>(QStringLiteral("pmType"));
    ASSERT_NE(profiles, nullptr);
    QList<QMenu*> menus{menu, profiles};
    for (QAction* category : profiles->actions()) {
        if (category->menu() != nullptr)
            menus << category->menu();
    }
    for (QMenu* each : menus) {
        // Polishing and resizing first applies the style, so actionGeometry reports final item
        // heights and not ones from before the first show.
        each->ensurePolished();
        each->adjustSize();
        for (QAction* item : each->actions()) {
            EXPECT_EQ(each->actionGeometry(item).height(), item->isSeparator() ? 5 : 21)
                << each->objectName().toStdString() << " " << item->text().toStdString();
        }
    }
}

// Every dialog of the menus opens with its client area centred on the main window's (to a pixel
// for odd halves), whatever frame the windows have.
TEST_F(AdvancedMenuTest, DialogsOpenCentredOverTheMainWindow) {
    // Window managers can apply a move later, so the test waits until pos reports it before any
    // dialog is centred against it.
    frm->move(200, 150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->pos() == QPoint(200, 150); }));
    std::vector<QRect> seen;
    // Records the dialog's client-area geometry while it is modal, then rejects it so the trigger
    // returns.
    auto record = [&](QDialog* dialog) {
        seen.push_back(dialog->geometry());
        dialog->done(QDialog::Rejected);
    };
    OnModal<TfrmAbout>(record);
    Item("About1")->trigger();
    OnModal<TfrmUseFFmpeg>(record);
    Item("UseanotherFFMpeg1")->trigger();
    OnModal<TfrmManualConvert>(record);
    frm->findChild<QAction*>(QStringLiteral("miManualConvert"))->trigger();
    // All three dialogs (About, FFmpeg location and manual conversion) must have opened.
    ASSERT_EQ(seen.size(), 3u);
    const QRect owner = frm->geometry();
    for (const QRect& place : seen) {
        // One pixel of slack covers integer centres. QRect::center rounds (left+right)/2 down, so
        // a 101-wide and a 100-wide rect at x=0 both give 50, but odd differences in width can
        // still land one pixel apart.
        EXPECT_LE(std::abs(place.center().x() - owner.center().x()), 1) << place.width();
        EXPECT_LE(std::abs(place.center().y() - owner.center().y()), 1) << place.width();
    }
}

// Each case pairs a way of following a link with the URL the shell request must carry. The image
// and the Home Page item share one URL.
TEST_F(AdvancedMenuTest, LinksOpenTheirPages) {
    const struct {
        std::function<void()> click;
        std::string_view url;
    } cases[] = {
        {[&] { Item("Homepage1")->trigger(); }, strings::kHomePageUrl},
        {[&] { QTest::mouseClick(Child<QWidget>("Image1"), Qt::LeftButton); },
         strings::kHomePageUrl},
        {[&] { Item("Donate1")->trigger(); }, strings::kDonatePageUrl},
        {[&] { QTest::mouseClick(Child<QWidget>("lTitle"), Qt::LeftButton); },
         strings::kMakerPageUrl},
    };
    for (const auto& c : cases) {
        // Requests are cleared per case, so the size check counts exactly what one click asked
        // for.
        hooks.shellRequests.clear();
        c.click();
        ASSERT_EQ(hooks.shellRequests.size(), 1u) << c.url;
        EXPECT_EQ(hooks.shellRequests[0].kind, platform::ShellTarget::Url);
        EXPECT_EQ(hooks.shellRequests[0].target, ToQt(c.url));
    }
    // While the shell request succeeds, no message box is shown.
    EXPECT_TRUE(hooks.messages.empty());

    // Where nothing can open a page, a box says so, for each of them.
    hooks.desktopOpens = false;
    for (const auto& c : cases) {
        hooks.messages.clear();
        c.click();
        ASSERT_EQ(hooks.messages.size(), 1u) << c.url;
        EXPECT_EQ(hooks.messages[0].text,
                  ToQt(c.url) +
                      QStringLiteral(" could not be opened: no program is set to open it."));
        EXPECT_EQ(hooks.messages[0].icon, platform::MessageIcon::Error);
    }
}

// The About box must be parented to the main window and closed by its OK button. seen proves the
// callback ran at all.
TEST_F(AdvancedMenuTest, AboutOpensModallyOverTheMainWindow) {
    bool seen = false;
    OnModal<TfrmAbout>([&](TfrmAbout* about) {
        seen = true;
        EXPECT_EQ(about->parentWidget(), frm.get());
        Click(about, "bOK");
    });
    Item("About1")->trigger();
    EXPECT_TRUE(seen);
}

// One case of the FFmpeg location dialog: the window's state before, what the user does in the
// dialog, and the expected UseDefaultFFmpeg and AnotherFFmpegPath after.
struct FFmpegChoiceCase {
    const char* name;
    bool startDefault;
    const char* startPath;
    bool dontUseIt;    // what the user leaves ticked
    bool existingFile; // the user types the path of an existing file, else an empty path
    bool ok;           // OK, else Cancel
    bool endDefault;
    bool endUsesTyped; // AnotherFFmpegPath is what was typed, else startPath
};

TEST_F(AdvancedMenuTest, UseAnotherFFmpegTakesTheDialogsValuesOnOkOnly) {
    // An empty file is created in a temporary directory, so that case has a path that exists. Its
    // QFile closes when the inner scope ends, before any dialog opens.
    QTemporaryDir tools;
    const QString copy = tools.filePath("encoder-copy");
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Trace of the first case. The window starts with a custom "/old/ffmpeg"; the user ticks
    // "don't use", clears the path and presses OK. The window ends up using the default and
    // storing the empty typed path. The third case makes the same edits but cancels, so both
    // values stay as they began.
    const FFmpegChoiceCase cases[] = {
        {"don't use it, empty path", false, "/old/ffmpeg", true, false, true, true, true},
        {"an existing file", true, "", false, true, true, false, true},
        {"cancel after edits", false, "/old/ffmpeg", true, false, false, false, false},
        {"cancel keeps the default", true, "/old/ffmpeg", false, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frm->SetUseDefaultFFmpeg(c.startDefault);
        frm->SetAnotherFFmpegPath(c.startPath);
        // typed is either the real file's path or empty; endUsesTyped compares the stored path
        // against it.
        const QString typed = c.existingFile ? copy : QString();
        OnModal<TfrmUseFFmpeg>([&](TfrmUseFFmpeg* dialog) {
            // The dialog opens with the window's values.
            EXPECT_EQ(dialog->parentWidget(), frm.get());
            EXPECT_EQ(dialog->Path(), QString::fromUtf8(c.startPath));
            EXPECT_EQ(dialog->NotUseAnother(), c.startDefault);
            dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(typed);
            dialog->findChild<QCheckBox*>(QStringLiteral("cbNotUseAnother"))
                ->setChecked(c.dontUseIt);
            Click(dialog, c.ok ? "bOK" : "bCancel");
        });
        Item("UseanotherFFMpeg1")->trigger();
        // None of these cases may show a message box, neither for OK with an empty path while the
        // default is chosen nor for Cancel.
        EXPECT_TRUE(hooks.messages.empty());
        EXPECT_EQ(frm->UseDefaultFFmpeg(), c.endDefault);
        EXPECT_EQ(frm->AnotherFFmpegPath(), c.endUsesTyped ? PathFromQt(typed) : c.startPath);
        // The menu's check mark is always the opposite of UseDefaultFFmpeg.
        EXPECT_EQ(Item("UseanotherFFMpeg1")->isChecked(), !c.endDefault);
    }
}

TEST_F(AdvancedMenuTest, TheCheckMarkFollowsUseDefaultFFmpegWhenTheMenuOpens) {
    // false, true, false covers both directions of change, each read back by opening the menu.
    for (bool useDefault : {false, true, false}) {
        frm->SetUseDefaultFFmpeg(useDefault);
        frm->iAboutClick();
        EXPECT_EQ(Item("UseanotherFFMpeg1")->isChecked(), !useDefault);
        menu->close();
    }
}

// "Files at once" offers one choice at a time, marked by the setting whenever it opens.
TEST_F(AdvancedMenuTest, FilesAtOnceIsOneRadioChoiceThatSetsJobs) {
    // Reads which items of the Files at once submenu are checked, by object name; exactly one is
    // expected each time.
    auto* sub = frm->findChild<QMenu*>(QStringLiteral("miJobs"));
    ASSERT_NE(sub, nullptr);
    const auto checked = [sub] {
        QStringList names;
        for (QAction* item : sub->actions())
            if (item->isChecked())
                names << item->objectName();
        return names;
    };
    // Emitting aboutToShow runs the code that refreshes the marks without popping the submenu up.
    // The default config leaves one file at a time.
    emit sub->aboutToShow();
    EXPECT_EQ(checked(), QStringList{QStringLiteral("Jobs1File")});
    const struct {
        const char* item;
        int jobs;
    } choices[] = {{"Jobs4Files", 4},
                   {"JobsAllCores", kestrine::kJobsAllCores},
                   {"Jobs2Files", 2},
                   {"Jobs1File", 1}};
    // Each trigger must set Jobs and move the single mark to that item. The order visits every
    // choice and ends back at one file.
    for (const auto& choice : choices) {
        Item(choice.item)->trigger();
        EXPECT_EQ(frm->Jobs(), choice.jobs) << choice.item;
        EXPECT_EQ(checked(), QStringList{QString::fromLatin1(choice.item)});
    }
    // A value set directly must show up the next time the submenu opens, not the last item
    // clicked.
    frm->SetJobs(2);
    emit sub->aboutToShow();
    EXPECT_EQ(checked(), QStringList{QStringLiteral("Jobs2Files")});
}

// OK without edits turns the dialog's starting fields into a command line, with %1 for the input
// and for the output stem. That text becomes the profile. Its trailing ".mov" gives the label
// "(*.mov)", and GetProfileParams returns the part between "-i %1 " and the output, ending in one
// space.
TEST_F(AdvancedMenuTest, ManualConversionOkMakesTheComposedTextTheProfile) {
    frm->SetProfileText("MP3 - MPEG Layer-3 Audio");
    OnModal<TfrmManualConvert>([&](TfrmManualConvert* dialog) {
        EXPECT_EQ(dialog->parentWidget(), frm.get());
        Click(dialog, "bOK");
    });
    Child<QAction>("miManualConvert")->trigger();
    const std::string expected =
        "ffmpeg -i %1 -s 320x240 -r 14 -b 50k -ar 22050 -ab 56k -ac 1 %1.mov";
    EXPECT_EQ(frm->ProfileText(), expected);
    EXPECT_EQ(ProfileHint(), ToQt(expected));
    EXPECT_EQ(ExtLabel(), "(*.mov)");
    EXPECT_EQ(frm->GetProfileParams(), "-s 320x240 -r 14 -b 50k -ar 22050 -ab 56k -ac 1 ");

    // Opened again, the dialog shows that profile's fields, and OK without edits keeps it.
    OnModal<TfrmManualConvert>([&](TfrmManualConvert* dialog) {
        // Reopened, the dialog splits the profile back into its fields: the parameters without the
        // trailing space, and the bare extension.
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("eCommandLine"))->text(),
                  "-s 320x240 -r 14 -b 50k -ar 22050 -ab 56k -ac 1");
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("eOutputFile"))->text(), "mov");
        Click(dialog, "bOK");
    });
    Child<QAction>("miManualConvert")->trigger();
    EXPECT_EQ(frm->ProfileText(), expected);
}

// An empty output extension makes OK fail. The message appears while the dialog is still modal, so
// the callback can check it, fill in "mkv" and cancel. Cancel must then discard that edit too.
TEST_F(AdvancedMenuTest, ManualConversionRefusedOrCancelledChangesNothing) {
    frm->SetProfileText("MP3 - MPEG Layer-3 Audio");
    OnModal<TfrmManualConvert>([&](TfrmManualConvert* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("eOutputFile"))->clear();
        Click(dialog, "bOK");
        // Refused: the message, and the dialog stays open with the window untouched.
        EXPECT_EQ(hooks.MessageTexts(), QStringList{"Please check the insertion of parameters!"});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(frm->ProfileText(), "MP3 - MPEG Layer-3 Audio");
        dialog->findChild<QLineEdit*>(QStringLiteral("eOutputFile"))->setText("mkv");
        Click(dialog, "bCancel");
    });
    Child<QAction>("miManualConvert")->trigger();
    EXPECT_EQ(frm->ProfileText(), "MP3 - MPEG Layer-3 Audio");
    EXPECT_EQ(ProfileHint(), "MP3 - MPEG Layer-3 Audio");
    // The label still follows the original MP3 profile and not the typed "mkv".
    EXPECT_EQ(ExtLabel(), "(*.mp3)");
}

} // namespace
