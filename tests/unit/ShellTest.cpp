// Opening a folder or a page: the desktop's opener (xdg-open, here a script of the test's on the
// PATH) is handed the target, and when it ends with a failure, or there is none and nothing else
// can open it, the caller hears why.

#include "platform/Shell.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bin.isValid());
        path = qgetenv("PATH");
        browser = qgetenv("BROWSER");
        qputenv("PATH", QFile::encodeName(bin.path()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    void TearDown() override {
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
    }

    // An xdg-open that writes its arguments to a file and ends with status.
    void Opener(int status) {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n/usr/bin/printf '%s\\n' \"$#\" \"$1\" > \"" +
                     QFile::encodeName(bin.filePath(QStringLiteral("asked"))) +
                     ".tmp\"\n/bin/mv \"" +
                     QFile::encodeName(bin.filePath(QStringLiteral("asked"))) + ".tmp\" \"" +
                     QFile::encodeName(bin.filePath(QStringLiteral("asked"))) + "\"\nexit " +
                     QByteArray::number(status) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray Asked() {
        QFile file(bin.filePath(QStringLiteral("asked")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir bin;
    QByteArray path;
    QByteArray browser;
    std::optional<QString> why;
    platform::ShellFailed Record() {
        return [this](const QString& reason) { why = reason; };
    }
};

TEST_F(Shell, TheOpenerIsHandedTheTargetAndItsFailureIsTold) {
    const struct {
        int status;
        const char* why; // nullptr: no failure
    } cases[] = {{0, nullptr},
                 {3, "no program is set to open it"},
                 {4, "the program that opens it failed"},
                 {2, "it does not exist"},
                 {1, "the program that opens it ended with status 1"}};
    const QString folder = QString::fromUtf8("/tmp/a folder/caf\xc3\xa9");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        QFile::remove(bin.filePath(QStringLiteral("asked")));
        Opener(c.status);
        why.reset();
        EXPECT_TRUE(platform::OpenFolder(folder, nullptr, Record()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Asked().isEmpty(); }, 5000));
        EXPECT_EQ(Asked(), "1\n" + QFile::encodeName(folder) + "\n");
        if (c.why == nullptr) {
            QTest::qWait(300); // the opener's end has been seen by then
            EXPECT_FALSE(why.has_value());
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return why.has_value(); }, 5000));
        EXPECT_EQ(*why, QString::fromUtf8(c.why));
    }

    // A page goes as its address.
    QFile::remove(bin.filePath(QStringLiteral("asked")));
    Opener(0);
    EXPECT_TRUE(platform::OpenUrl(QStringLiteral("https://kestrine.example/a b")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Asked().isEmpty(); }, 5000));
    EXPECT_EQ(Asked(), "1\nhttps://kestrine.example/a%20b\n");
}

// The window that asked is gone when the failure comes: nobody is told.
TEST_F(Shell, AFailureForAWindowThatIsGoneIsDropped) {
    Opener(3);
    auto window = std::make_unique<QObject>();
    EXPECT_TRUE(
        platform::OpenUrl(QStringLiteral("https://kestrine.example/"), window.get(), Record()));
    window.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Asked().isEmpty(); }, 5000));
    QTest::qWait(300);
    EXPECT_FALSE(why.has_value());
}

// Neither xdg-open nor a browser or file manager that Qt knows: told at once.
TEST_F(Shell, NoOpenerAtAllIsToldAtOnce) {
    EXPECT_FALSE(platform::OpenFolder(QStringLiteral("/tmp"), nullptr, Record()));
    ASSERT_TRUE(why.has_value());
    EXPECT_EQ(*why, QStringLiteral("no program is set to open it"));
    why.reset();
    EXPECT_FALSE(platform::OpenUrl(QStringLiteral("https://kestrine.example/"), nullptr, Record()));
    EXPECT_TRUE(why.has_value());
}

} // namespace
