// In every language the program is translated into, each form shows every text whole at the
// form's fixed size, and the menus fit the screen; a profile chosen in one language is the same
// profile, by its English caption, in any other.

#include "CaptionsFit.h"
#include "GuiHooks.h"

#include "batch/BatchController.h"
#include "platform/Translations.h"
#include "ui/About.h"
#include "ui/ConvertHint.h"
#include "ui/Main.h"
#include "ui/ManualConvert.h"
#include "ui/Useanother.h"
#include "ui/WhenDone.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace kestrine;

namespace {

class TranslationsFitTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        const QString language = QString::fromLatin1(GetParam());
        ASSERT_EQ(platform::InstallTranslations({language}), language);
    }
    void TearDown() override { platform::InstallTranslations({QStringLiteral("en")}); }

    // Shows the form as the program shows it, then checks its texts.
    static void ExpectFits(QWidget& form) {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ExpectCaptionsFit(&form);
        form.close();
    }

    QTemporaryDir home;
    GuiHooks hooks;
};

TEST_P(TranslationsFitTest, EveryFormShowsItsTextsWhole) {
    TfrmMain main;
    ExpectFits(main);
    for (const char* name : {"pmType", "suiPopupMenu1"}) {
        auto* menu = main.findChild<QMenu*>(QString::fromLatin1(name));
        ASSERT_NE(menu, nullptr) << name;
        ExpectMenuFits(menu);
    }
    TfrmAbout about(&main);
    ExpectFits(about);
    TfrmManualConvert manual("", &main);
    ExpectFits(manual);
    TfrmUseFFmpeg another(&main);
    ExpectFits(another);
    for (const platform::PowerAction action :
         {platform::PowerAction::Suspend, platform::PowerAction::PowerOff}) {
        TfrmWhenDone countdown(&main, action, 60);
        ExpectFits(countdown);
    }
    TBatchController batch;
    TfrmConvert progress(&main, batch);
    ExpectFits(progress);
}

// The menu shows the captions in the user's language; the profile text, which the settings
// keep, is the English caption whatever the language.
TEST_P(TranslationsFitTest, AProfileChosenInTheMenuIsKeptByItsEnglishCaption) {
    TfrmMain main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    auto* menu = main.findChild<QMenu*>(QStringLiteral("pmType"));
    ASSERT_NE(menu, nullptr);
    QAction* chosen = nullptr;
    for (QMenu* sub : menu->findChildren<QMenu*>()) {
        for (QAction* item : sub->actions()) {
            if (item->data().toString() == QLatin1String("OGG - Ogg Vobis Audio"))
                chosen = item;
        }
    }
    ASSERT_NE(chosen, nullptr);
    chosen->trigger();
    EXPECT_EQ(main.ProfileText(), "OGG - Ogg Vobis Audio");
    EXPECT_EQ(main.findChild<QLabel*>(QStringLiteral("fpType"))->text(), chosen->text());

    // What a window under another language saved reads as the same profile here.
    main.SetProfileText("MP3 - MPEG Layer-3 Audio");
    EXPECT_EQ(main.ProfileText(), "MP3 - MPEG Layer-3 Audio");
    EXPECT_EQ(main.findChild<QLabel*>(QStringLiteral("fpType"))->text(),
              QCoreApplication::translate("kestrine::Catalogue", "MP3 - MPEG Layer-3 Audio"));
    // A manual profile is shown as it was typed.
    main.SetProfileText("ffmpeg -i %1 -vn %1.mp3");
    EXPECT_EQ(main.findChild<QLabel*>(QStringLiteral("fpType"))->text(),
              QStringLiteral("ffmpeg -i %1 -vn %1.mp3"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsFitTest,
                         ::testing::Values("en", "de", "es", "fr", "ja", "pt_BR", "ru", "zh_CN"));

} // namespace
