// What a screen reader and a keyboard user have of every window, in-process through QAccessible
// and real key presses: every control named, with its role; the profile panel a combo box whose
// value is the profile and whose list opens from its keys; the links and menu buttons pressable;
// Tab and Shift+Tab going through each window in the order the eye does; and the whole main flow
// (a profile, a folder, files, the conversion, the end message) done from the keyboard alone.

#include "GuiHooks.h"

#include "platform/MessageBox.h"
#include "ui/About.h"
#include "ui/ConvertHint.h"
#include "ui/Main.h"
#include "ui/ManualConvert.h"
#include "ui/Useanother.h"
#include "ui/WhenDone.h"
#include "ui/Widgets.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace kestrine;

namespace {

// What a screen reader learns of one object of a window.
struct Presented {
    QAccessibleInterface* iface;
    QString name;
    QAccessible::Role role;
};

// The visible objects of a window's accessible tree, the window first.
std::vector<Presented> Tree(QWidget* window) {
    std::vector<Presented> all;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
        if (iface == nullptr || iface->state().invisible)
            return;
        all.push_back({iface, iface->text(QAccessible::Name), iface->role()});
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return all;
}

// What can be done with an object beyond taking the focus.
QStringList Doings(QAccessibleInterface* iface) {
    QStringList doings;
    if (QAccessibleActionInterface* actions = iface->actionInterface()) {
        doings = actions->actionNames();
        doings.removeAll(QAccessibleActionInterface::setFocusAction());
    }
    return doings;
}

// Every object that takes the focus or can be acted on has a role and a name, and the window
// reads as a window, a dialog or (a message box) an alert, with its caption.
void ExpectEveryControlNamed(QWidget* window) {
    const std::vector<Presented> tree = Tree(window);
    ASSERT_FALSE(tree.empty());
    EXPECT_TRUE(tree[0].role == QAccessible::Window || tree[0].role == QAccessible::Dialog ||
                tree[0].role == QAccessible::AlertMessage)
        << window->objectName().toStdString() << " reads as role " << tree[0].role;
    EXPECT_FALSE(tree[0].name.isEmpty()) << window->objectName().toStdString();
    int controls = 0;
    for (const Presented& p : tree) {
        if (!p.iface->state().focusable && Doings(p.iface).isEmpty())
            continue;
        ++controls;
        const QObject* object = p.iface->object();
        const std::string what =
            (object != nullptr ? object->objectName() : QString()).toStdString();
        EXPECT_FALSE(p.name.trimmed().isEmpty()) << what << " (role " << p.role << ") has no name";
        EXPECT_NE(p.role, QAccessible::NoRole) << what;
        EXPECT_NE(p.role, QAccessible::Client) << what;
    }
    EXPECT_GT(controls, 0);
}

QAccessibleInterface* Presentation(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The widgets of a window that Tab stops at, in the order the eye reads them: rows from top to
// bottom (widgets whose heights overlap share a row), each row from left to right.
std::vector<QWidget*> VisualOrder(QWidget* window) {
    std::vector<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0)
            stops.push_back(w);
    }
    auto place = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    std::sort(stops.begin(), stops.end(),
              [&](QWidget* a, QWidget* b) { return place(a).top() < place(b).top(); });
    std::vector<std::vector<QWidget*>> rows;
    int rowBottom = -1;
    for (QWidget* w : stops) {
        if (rows.empty() || place(w).top() > rowBottom) {
            rows.emplace_back();
            rowBottom = place(w).bottom();
        }
        rows.back().push_back(w);
        rowBottom = std::max(rowBottom, place(w).bottom());
    }
    std::vector<QWidget*> order;
    for (auto& row : rows) {
        std::sort(row.begin(), row.end(),
                  [&](QWidget* a, QWidget* b) { return place(a).left() < place(b).left(); });
        order.insert(order.end(), row.begin(), row.end());
    }
    return order;
}

QString Names(const std::vector<QWidget*>& widgets) {
    QStringList names;
    for (const QWidget* w : widgets)
        names << w->objectName();
    return names.join(QStringLiteral(", "));
}

// Tab from the first stop goes through every stop in visual order and back to the first;
// Shift+Tab goes the other way.
void ExpectTabFollowsTheEye(QWidget* window) {
    const std::vector<QWidget*> order = VisualOrder(window);
    ASSERT_GE(order.size(), 1u);
    QApplication::setActiveWindow(window);
    order.front()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == order.front(); }));
    std::vector<QWidget*> forward{order.front()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.push_back(QApplication::focusWidget());
    }
    std::vector<QWidget*> expected = order;
    expected.push_back(order.front());
    EXPECT_EQ(Names(forward), Names(expected));
    std::vector<QWidget*> backward{order.front()};
    for (std::size_t i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.push_back(QApplication::focusWidget());
    }
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(Names(backward), Names(expected));
}

class MainWindowAccess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && work.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        frm = std::make_unique<TfrmMain>();
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        QApplication::setActiveWindow(frm.get());
    }
    void TearDown() override {
        for (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr;
             popup = QApplication::activePopupWidget())
            popup->close();
        frm.reset();
    }

    template <typename T>
    T* Child(const char* name) {
        T* child = frm->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QMenu* OpenPopup() {
        QMenu* popup = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return popup != nullptr;
        });
        return opened ? popup : nullptr;
    }

    QTemporaryDir home;
    QTemporaryDir work;
    GuiHooks hooks;
    std::unique_ptr<TfrmMain> frm;
};

TEST_F(MainWindowAccess, EveryControlIsNamedAndTheWindowIsAFrame) {
    ExpectEveryControlNamed(frm.get());
    QAccessibleInterface* window = Presentation(frm.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Kestrine with FFmpeg"));

    const struct {
        const char* object;
        QAccessible::Role role;
        const char* name;
        const char* description;
    } controls[] = {
        {"Image1", QAccessible::Link, "Home Page", ""},
        {"lTitle", QAccessible::Link, "www.tallowmere.example", ""},
        {"eOutputFolder", QAccessible::EditableText, "Output Folder:", ""},
        {"WlmShiftImage1", QAccessible::ButtonMenu, "Advanced", "Click to popup the menu"},
        {"lbEAddress", QAccessible::ButtonMenu, "Advanced", "Click to popup the menu (Ctrl + A)"},
        {"suiArrowButton3", QAccessible::Button, "Popup Profile Menu", ""},
        {"Panel2", QAccessible::Separator, "", ""},
    };
    for (const auto& c : controls) {
        QAccessibleInterface* iface = Presentation(Child<QWidget>(c.object));
        ASSERT_NE(iface, nullptr) << c.object;
        EXPECT_EQ(iface->role(), c.role) << c.object;
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.object;
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.description))
            << c.object;
    }
}

// The profile panel is a combo box named by its label; its value and its text are the profile,
// and follow every change of it.
TEST_F(MainWindowAccess, TheProfileChooserIsAComboBoxWhoseValueIsTheProfile) {
    auto* panel = Child<TFlatPanel>("fpType");
    QAccessibleInterface* chooser = Presentation(panel);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->role(), QAccessible::ComboBox);
    EXPECT_EQ(chooser->text(QAccessible::Name), QStringLiteral("Output Format:"));
    EXPECT_EQ(chooser->text(QAccessible::Description),
              QStringLiteral("'Ctrl + P' to popup the profile list"));
    EXPECT_TRUE(chooser->state().focusable);
    EXPECT_TRUE(chooser->state().hasPopup);
    // Its list is its child, where a screen reader finds it when it opens.
    ASSERT_EQ(chooser->childCount(), 1);
    EXPECT_EQ(chooser->child(0)->object(), Child<QMenu>("pmType"));
    EXPECT_EQ(chooser->indexOfChild(chooser->child(0)), 0);
    // Labelled by "Output Format:", although the label sits on another panel.
    const auto labels = chooser->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), Child<QLabel>("lConvertTo"));

    for (const char* profile : {"MP3 - MPEG Layer-3 Audio", "ffmpeg -i %1 -vn %1.opus", ""}) {
        frm->SetProfileText(profile);
        EXPECT_EQ(chooser->text(QAccessible::Value), QString::fromUtf8(profile));
        QAccessibleTextInterface* text = chooser->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), QString::fromUtf8(profile));
    }

    // Chosen from the list, as a user does.
    QAction* mp3 = nullptr;
    for (QAction* category : Child<QMenu>("pmType")->actions()) {
        if (category->menu() != nullptr && mp3 == nullptr)
            mp3 = category->menu()->actions().value(2);
    }
    ASSERT_NE(mp3, nullptr);
    mp3->trigger();
    EXPECT_EQ(chooser->text(QAccessible::Value), mp3->text());
    EXPECT_FALSE(chooser->text(QAccessible::Value).isEmpty());
}

// Enter, Space, Alt+Down, Alt+Up and F4 open the list while the panel has the focus, Ctrl+P
// anywhere, a screen reader's press too; opened from the keyboard, it starts on its first item.
TEST_F(MainWindowAccess, TheProfileListOpensFromTheKeysOfAComboBox) {
    auto* panel = Child<TFlatPanel>("fpType");
    EXPECT_EQ(frm->focusWidget(), panel) << "the main choice has the focus first";
    QMenu* list = Child<QMenu>("pmType");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, {}},          {Qt::Key_Enter, Qt::KeypadModifier},
                {Qt::Key_Space, {}},           {Qt::Key_Down, Qt::AltModifier},
                {Qt::Key_Up, Qt::AltModifier}, {Qt::Key_F4, {}}};
    for (const auto& k : keys) {
        panel->setFocus();
        QTest::keyClick(panel, k.key, k.modifiers);
        ASSERT_EQ(OpenPopup(), list) << k.key;
        EXPECT_EQ(list->activeAction(), list->actions().value(0)) << k.key;
        list->close();
    }
    // Keys that a combo box leaves alone open nothing.
    QTest::keyClick(panel, Qt::Key_Down);
    QTest::keyClick(panel, Qt::Key_A);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    Child<QLineEdit>("eOutputFolder")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(OpenPopup(), list);
    list->close();

    Presentation(panel)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_EQ(OpenPopup(), list);
    list->close();
}

// The menus and their items read with their roles and names: the profile list, its categories
// and profiles, the Advanced menu with its check item, submenus and radio items.
TEST_F(MainWindowAccess, MenusReadWithTheirNamesAndItems) {
    QMenu* list = Child<QMenu>("pmType");
    EXPECT_EQ(Presentation(list)->role(), QAccessible::PopupMenu);
    EXPECT_EQ(Presentation(list)->text(QAccessible::Name), QStringLiteral("Profile list"));
    QMenu* audio = list->actions()[0]->menu();
    EXPECT_EQ(Presentation(audio)->text(QAccessible::Name), QStringLiteral("General Audio Format"));

    QMenu* advanced = Child<QMenu>("suiPopupMenu1");
    EXPECT_EQ(Presentation(advanced)->text(QAccessible::Name), QStringLiteral("Advanced"));
    EXPECT_EQ(Presentation(Child<QMenu>("miJobs"))->text(QAccessible::Name),
              QStringLiteral("Files at once"));
    EXPECT_EQ(Presentation(Child<QMenu>("pmWhenDone"))->text(QAccessible::Name),
              QStringLiteral("When the batch ends"));

    // Shown, the menus' items are there with names, roles and check states.
    frm->iAboutClick();
    ASSERT_EQ(OpenPopup(), advanced);
    QAccessibleInterface* menu = Presentation(advanced);
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item->role() == QAccessible::Separator)
            continue;
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        items << item->text(QAccessible::Name);
        if (item->text(QAccessible::Name) == QStringLiteral("Use another FFmpeg")) {
            EXPECT_TRUE(item->state().checkable);
        }
    }
    EXPECT_EQ(items, QStringList({"Convert a folder...", "Home Page", "Use another FFmpeg",
                                  "Files at once", "When the batch ends", "Donate", "About..."}));
    advanced->close();
    QMenu* jobs = Child<QMenu>("miJobs");
    jobs->popup(frm->mapToGlobal(QPoint(0, 0)));
    ASSERT_EQ(OpenPopup(), jobs);
    QAccessibleInterface* one = Presentation(jobs)->child(0);
    EXPECT_EQ(one->text(QAccessible::Name), QStringLiteral("One at a time"));
    EXPECT_TRUE(one->state().checkable);
    EXPECT_TRUE(one->state().checked);
    jobs->close();
}

// The links and the menu buttons take the focus and are pressed by Enter and Space, or by a
// screen reader's press: the title links open their pages, the Advanced label and picture open
// the menu under themselves (a key has no pointer to open it at).
TEST_F(MainWindowAccess, LinksAndMenuButtonsArePressedFromTheKeyboard) {
    const struct {
        const char* object;
        const char* page;
    } links[] = {{"Image1", "https://kestrine.example/"},
                 {"lTitle", "https://tallowmere.example/"}};
    for (const auto& link : links) {
        auto* label = Child<TClickLabel>(link.object);
        hooks.shellRequests.clear();
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
        QTest::keyClick(label, Qt::Key_Space);
        Presentation(label)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_EQ(hooks.shellRequests.size(), 3u) << link.object;
        for (const auto& request : hooks.shellRequests)
            EXPECT_EQ(request.target, QString::fromUtf8(link.page)) << link.object;
    }

    QMenu* advanced = Child<QMenu>("suiPopupMenu1");
    for (const char* opener : {"lbEAddress", "WlmShiftImage1"}) {
        auto* label = Child<TClickLabel>(opener);
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Space);
        ASSERT_EQ(OpenPopup(), advanced) << opener;
        EXPECT_EQ(advanced->pos(), label->mapToGlobal(QPoint(0, label->height()))) << opener;
        EXPECT_EQ(advanced->activeAction(), advanced->actions().value(0)) << opener;
        advanced->close();
        Presentation(label)->actionInterface()->doAction(
            QAccessibleActionInterface::showMenuAction());
        ASSERT_EQ(OpenPopup(), advanced) << opener;
        advanced->close();
    }
}

// Enter presses the focused button of the main window, as the space bar does.
TEST_F(MainWindowAccess, EnterPressesTheFocusedButton) {
    Child<QLineEdit>("eOutputFolder")->setText(work.path());
    auto* showFiles = Child<QPushButton>("bShowFiles");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        hooks.shellRequests.clear();
        showFiles->setFocus();
        QTest::keyClick(showFiles, key);
        ASSERT_EQ(hooks.shellRequests.size(), 1u) << key;
        EXPECT_EQ(hooks.shellRequests[0].target, work.path());
    }
}

TEST_F(MainWindowAccess, TabFollowsTheEye) {
    ExpectTabFollowsTheEye(frm.get());
    EXPECT_EQ(Names(VisualOrder(frm.get())),
              QStringLiteral("Image1, lTitle, fpType, eOutputFolder, bBrowser, cbSameInput, "
                             "WlmShiftImage1, lbEAddress, bConvert, bShowFiles, bExit"));
}

// Everything a new user does, from the keyboard alone: the profile from its list, the folder
// typed, "Convert..." with Enter, the files picked, the end message read.
TEST_F(MainWindowAccess, TheMainFlowNeedsNoMouse) {
    QDir(work.path()).mkpath(QStringLiteral("in"));
    const QString input = work.path() + QStringLiteral("/in/clip.avi");
    QFile clip(input);
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.write("broken");
    clip.close();
    frm->SetUseDefaultFFmpeg(false);
    frm->SetAnotherFFmpegPath(FAKE_FFMPEG);

    // The profile: the list from the panel, the first category, its first profile.
    QWidget* panel = QApplication::focusWidget();
    ASSERT_EQ(panel, Child<QWidget>("fpType"));
    QTest::keyClick(panel, Qt::Key_Return);
    QMenu* list = OpenPopup();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Right);
    QMenu* category = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        category = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return category != nullptr && category != list;
    }));
    const QString first = category->actions().value(0)->text();
    if (category->activeAction() == nullptr)
        QTest::keyClick(category, Qt::Key_Down);
    QTest::keyClick(category, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(QString::fromStdString(frm->ProfileText()), first);
    EXPECT_EQ(QApplication::focusWidget(), panel) << "the focus comes back to the chooser";

    // The folder, typed; then Tab to "Convert..." and Enter.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* folder = Child<QLineEdit>("eOutputFolder");
    ASSERT_EQ(QApplication::focusWidget(), folder);
    folder->selectAll();
    QTest::keyClicks(folder, work.path());
    for (const char* next :
         {"bBrowser", "cbSameInput", "WlmShiftImage1", "lbEAddress", "bConvert"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), Child<QWidget>(next));
    }
    hooks.pickedFiles = {input};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hooks.messages.empty(); }, 20000));
    EXPECT_EQ(hooks.fileRequests.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, QStringLiteral("clip.avi, file conversion failed."));
    EXPECT_FALSE(hooks.messages[0].detailedText.isEmpty());
}

// The end message is read: its text, and its details once shown, each named, its buttons
// pressable from the keyboard.
TEST(MessageAccess, TheEndMessageAndItsDetailsAreRead) {
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        ExpectEveryControlNamed(box);
        QStringList texts;
        for (const Presented& p : Tree(box))
            texts << p.name;
        EXPECT_TRUE(texts.contains(QStringLiteral("clip.avi, file conversion failed.")));
        QAbstractButton* details = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                details = button;
        }
        ASSERT_NE(details, nullptr);
        details->click();
        auto* edit = box->findChild<QTextEdit*>();
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->isVisible(); }));
        QAccessibleInterface* shown = Presentation(edit);
        EXPECT_FALSE(shown->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(shown->state().focusable);
        ASSERT_NE(shown->textInterface(), nullptr);
        EXPECT_TRUE(shown->textInterface()
                        ->text(0, shown->textInterface()->characterCount())
                        .contains(QStringLiteral("FFmpeg")));
        inspected = true;
        box->done(QMessageBox::Ok);
    });
    platform::MessageRequest request;
    request.text = QStringLiteral("clip.avi, file conversion failed.");
    request.caption = QStringLiteral("Kestrine with FFmpeg");
    request.detailedText = QStringLiteral("clip.avi: FFmpeg cannot read this file.");
    request.icon = platform::MessageIcon::Information;
    platform::ShowMessage(request);
    EXPECT_TRUE(inspected);
}

template <typename Form>
void ShowAndCheck(Form& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ExpectEveryControlNamed(&form);
    ExpectTabFollowsTheEye(&form);
}

TEST(DialogAccess, EveryDialogNamesItsControlsAndTabsInVisualOrder) {
    {
        TfrmManualConvert dialog("");
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QWidget*>("eCommandLine"));
        ShowAndCheck(dialog);
        EXPECT_EQ(Names(VisualOrder(&dialog)),
                  QStringLiteral("eCommandLine, eOutputFile, Edit1, bOK, bCancel"));
        const struct {
            const char* object;
            const char* name;
        } fields[] = {{"eCommandLine", "Command Line (no -i or output file):"},
                      {"eOutputFile", "Output File Extension (no \".\")"},
                      {"Edit1", "The software will use the following (Read Only):"}};
        for (const auto& field : fields)
            EXPECT_EQ(
                Presentation(dialog.findChild<QWidget*>(field.object))->text(QAccessible::Name),
                QString::fromUtf8(field.name));
    }
    {
        TfrmUseFFmpeg dialog;
        ShowAndCheck(dialog);
        EXPECT_EQ(Names(VisualOrder(&dialog)),
                  QStringLiteral("Edit1, bBrowser, cbNotUseAnother, bDefault, bOK, bCancel"));
        EXPECT_EQ(Presentation(dialog.findChild<QWidget*>("Edit1"))->text(QAccessible::Name),
                  QStringLiteral("Select FFmpeg path"));
    }
    {
        TfrmAbout dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QWidget*>("bOK"));
        ShowAndCheck(dialog);
        QAccessibleInterface* link = Presentation(dialog.findChild<QWidget*>("lbEAddress"));
        EXPECT_EQ(link->role(), QAccessible::Link);
        EXPECT_EQ(link->text(QAccessible::Description),
                  QStringLiteral("Opens the product home page"));
    }
    {
        TfrmWhenDone dialog(nullptr, platform::PowerAction::Suspend, 60);
        ShowAndCheck(dialog);
    }
}

// The progress window while it converts: the window, the bar, the file name and the times read;
// a long name is cut in the middle with an ellipsis on screen, and stays whole for the reader
// and in its tooltip.
TEST_F(MainWindowAccess, TheProgressWindowReadsItsBarNameAndTimes) {
    QDir(work.path()).mkpath(QStringLiteral("in"));
    const QString input =
        work.path() + QStringLiteral("/in/01-mp4-h264-aac-android-phone-recording.avi");
    QFile clip(input);
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.write("hang");
    clip.close();
    Child<QLineEdit>("eOutputFolder")->setText(work.path());
    frm->SetProfileText("MPEG-4 (*.mp4)");
    frm->SetUseDefaultFFmpeg(false);
    frm->SetAnotherFFmpegPath(FAKE_FFMPEG);
    hooks.pickedFiles = {input};

    bool inspected = false;
    auto* timer = new QTimer(frm.get());
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<TfrmConvert*>(QApplication::activeModalWidget());
        if (progress == nullptr || inspected)
            return;
        auto* name = progress->findChild<TElidedLabel*>("lConvertName");
        if (name == nullptr || name->text().isEmpty())
            return;
        inspected = true;
        ExpectEveryControlNamed(progress);
        const QString whole = QStringLiteral("01-mp4-h264-aac-android-phone-recording.mp4");
        EXPECT_EQ(name->text(), whole);
        EXPECT_EQ(Presentation(name)->text(QAccessible::Name), whole);
        EXPECT_EQ(name->toolTip(), whole);
        const QString shown = name->ShownText();
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(".mp4"))) << shown.toStdString();
        EXPECT_LE(name->fontMetrics().horizontalAdvance(shown), name->contentsRect().width());

        QAccessibleInterface* bar = Presentation(progress->findChild<QWidget*>("suiProgressBar2"));
        EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
        EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Progress"));
        ASSERT_NE(bar->valueInterface(), nullptr);
        EXPECT_GE(bar->valueInterface()->currentValue().toInt(), 0);
        // The times, each labelled by its caption.
        for (const auto& [time, caption] :
             {std::pair{"lTimeElapsed", "Label5"}, std::pair{"lTimeEstimated", "Label6"}}) {
            QAccessibleInterface* label = Presentation(progress->findChild<QWidget*>(time));
            EXPECT_FALSE(label->text(QAccessible::Name).isEmpty()) << time;
            bool labelled = false;
            for (const auto& relation : label->relations(QAccessible::Label))
                labelled = labelled || relation.first->object()->objectName() == caption;
            EXPECT_TRUE(labelled) << time;
        }
        progress->findChild<QPushButton*>("bStop")->click();
    });
    timer->start(10);
    EXPECT_TRUE(ConvertAndWait(*frm));
    EXPECT_TRUE(inspected);
}

} // namespace
