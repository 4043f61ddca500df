#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <initializer_list>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace message = platform::instance_message;

// An uid that is not ours, for the tests that need root to act as another user.
constexpr int kStranger = 65534;

// Every test has a private folder of its own (as XDG_RUNTIME_DIR) and a channel name of its own,
// so it neither meets a running program nor another test.
class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    }

    QString ChannelName() const {
        return QStringLiteral("kestrine-test-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QString::fromLatin1(
                ::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    QString ChannelPath(const QString& name) const { return runtime.filePath(name); }

    std::unique_ptr<QProcess> Start(const QString& program, const QStringList& arguments,
                                    const QProcessEnvironment& env) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->start(program, arguments);
        EXPECT_TRUE(process->waitForStarted(5000));
        return process;
    }
    QProcessEnvironment Env(const QString& display = QStringLiteral(":90")) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("DISPLAY", display);
        env.remove("WAYLAND_DISPLAY");
        return env;
    }
    std::unique_ptr<QProcess> StartRunner(const QString& name, int lifetimeMs = 20000) {
        return StartRunner(name, Env(), lifetimeMs);
    }
    std::unique_ptr<QProcess> StartRunner(const QString& name, const QProcessEnvironment& env,
                                          int lifetimeMs = 20000) {
        return Start(QStringLiteral(INSTANCE_RUNNER), {name, QString::number(lifetimeMs)}, env);
    }
    std::unique_ptr<QProcess> StartPeer(const QStringList& arguments) {
        return Start(QStringLiteral(PEER_AS_USER), arguments, Env());
    }

    QTemporaryDir runtime;
};

// Reads lines until one equals `line` or the time is up.
bool WaitForLine(QProcess& process, const QByteArray& line, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        while (process.canReadLine()) {
            if (process.readLine().trimmed() == line)
                return true;
        }
        process.waitForReadyRead(100);
    }
    return false;
}

// The role a runner printed first: "primary" or "secondary".
QByteArray Role(QProcess& process) {
    process.waitForReadyRead(5000);
    return process.readLine().trimmed();
}

void Kill(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Writes bytes to the channel as a start of this user would, and hangs up.
void SendRaw(const QString& path, const QByteArray& bytes) {
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(2000)) << path.toStdString();
    socket.write(bytes);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(2000);
}

class EnvironmentGuard {
public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names)
            saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value, set] : saved) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved;
};

QString NameFor(const char* wayland, const char* display) {
    EnvironmentGuard guard{"WAYLAND_DISPLAY", "DISPLAY"};
    if (wayland != nullptr)
        qputenv("WAYLAND_DISPLAY", wayland);
    else
        qunsetenv("WAYLAND_DISPLAY");
    if (display != nullptr)
        qputenv("DISPLAY", display);
    else
        qunsetenv("DISPLAY");
    return platform::MainWindowClassName();
}

} // namespace

TEST(SingleInstanceName, FixedPerDisplayAndFits) {
    const QString x0 = NameFor(nullptr, ":0");
    EXPECT_EQ(NameFor(nullptr, ":0.0"), x0) << "a screen of the same X display";
    EXPECT_EQ(NameFor("", ":0"), x0);
    const QString others[] = {
        NameFor(nullptr, ":1"),
        NameFor(nullptr, "localhost:10.0"),
        NameFor("wayland-0", ":0"),
        NameFor("wayland-1", ":0"),
        NameFor(nullptr, nullptr),
        NameFor("/run/user/1000/a-very-long-wayland-socket-name-beyond-the-limit", nullptr),
    };
    QStringList all{x0};
    for (const QString& name : others) {
        EXPECT_FALSE(all.contains(name)) << name.toStdString();
        all << name;
    }
    for (const QString& name : all) {
        EXPECT_LE(name.size(), 63) << name.toStdString();
        EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
    }
}

TEST(SingleInstanceMessages, ReaderTakesWholeFramesOnly) {
    const QByteArray show = message::Encode(message::Type::Show);
    ASSERT_EQ(show.size(), message::kHeaderSize);

    message::Reader whole;
    EXPECT_EQ(whole.Feed(show + show).size(), 2u);
    EXPECT_FALSE(whole.Broken());

    // Byte by byte, the request is still one request.
    message::Reader split;
    std::size_t got = 0;
    for (char byte : show)
        got += split.Feed(QByteArray(1, byte)).size();
    EXPECT_EQ(got, 1u);

    // A type this version does not know, and a show that carries something, are skipped.
    QByteArray unknown = show;
    unknown[5] = 77;
    message::Reader skipping;
    EXPECT_EQ(skipping.Feed(unknown + message::Encode(message::Type::Show, "x") + show).size(), 1u);
    EXPECT_FALSE(skipping.Broken());
}

// Files travel as the bytes of their names, also where those are not UTF-8; a list longer than
// one message's bound goes in several. A files payload that is not well formed is skipped like
// an unknown type, and what follows it still counts.
TEST(SingleInstanceMessages, FilesKeepTheirBytesAndBadListsAreSkipped) {
    const QByteArrayList paths{"/clips/caf\xe9 one.avi", "/x", QByteArray("/a\nb.mkv")};
    const std::vector<QByteArray> frames = message::EncodeFiles(paths);
    ASSERT_EQ(frames.size(), 1u);
    message::Reader reader;
    const auto got = reader.Feed(frames[0]);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, message::Type::Files);
    EXPECT_EQ(got[0].files, paths);

    QByteArrayList many;
    for (int i = 0; i < 1500; ++i)
        many << "/" + QByteArray(999, static_cast<char>('a' + i % 26));
    const std::vector<QByteArray> split = message::EncodeFiles(many);
    ASSERT_EQ(split.size(), 2u);
    // On one connection, in the small pieces a socket delivers: each frame is one message.
    QByteArray stream;
    for (const QByteArray& frame : split) {
        EXPECT_LE(frame.size() - message::kHeaderSize, qsizetype{message::kMaxPayload});
        stream += frame;
    }
    message::Reader pieces;
    QByteArrayList joined;
    for (qsizetype at = 0; at < stream.size(); at += 4096) {
        for (const auto& m : pieces.Feed(stream.mid(at, 4096)))
            joined += m.files;
    }
    EXPECT_FALSE(pieces.Broken());
    EXPECT_EQ(joined, many);

    auto payload = [](std::initializer_list<std::uint32_t> words, const QByteArray& tail) {
        QByteArray bytes;
        for (std::uint32_t w : words)
            for (int i = 0; i < 4; ++i)
                bytes.append(static_cast<char>((w >> (8 * i)) & 0xff));
        return bytes + tail;
    };
    const QByteArray bad[] = {
        payload({}, "ab"),                      // no count
        payload({2, 2}, "/a"),                  // fewer paths than counted
        payload({1, 9}, "/a"),                  // a length past the end
        payload({1, 2}, "/abc"),                // bytes after the last path
        payload({1, 0}, ""),                    // an empty path
        payload({1, 5}, "clip."),               // a relative path
        payload({1, 3}, QByteArray("/a\0", 3)), // a zero byte in a path
        payload({0xffffffff}, ""),              // a count no payload can hold
    };
    const QByteArray show = message::Encode(message::Type::Show);
    for (const QByteArray& p : bad) {
        message::Reader skipping;
        const auto after = skipping.Feed(message::Encode(message::Type::Files, p) + show);
        ASSERT_EQ(after.size(), 1u) << p.toHex().toStdString();
        EXPECT_EQ(after[0].type, message::Type::Show);
        EXPECT_FALSE(skipping.Broken());
    }
    // An empty list is well formed, and asks nothing.
    const auto none = message::DecodeFiles(payload({0}, ""));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());
}

TEST(SingleInstanceMessages, ABrokenFrameEndsTheConnectionWithoutEffect) {
    const QByteArray show = message::Encode(message::Type::Show);
    QByteArray otherVersion = show;
    otherVersion[4] = 2;
    QByteArray otherMagic = show;
    otherMagic[0] = 'X';
    QByteArray reserved = show;
    reserved[7] = 1;
    QByteArray tooLong = show;
    tooLong[11] = 0x7f; // a payload of some 2 GB announced
    const QByteArray oldLine = "show\n";
    for (const QByteArray& bad : {otherVersion, otherMagic, reserved, tooLong, oldLine + show}) {
        message::Reader reader;
        EXPECT_TRUE(reader.Feed(bad + show).empty());
        EXPECT_TRUE(reader.Broken());
        EXPECT_TRUE(reader.Feed(show).empty()) << "nothing after it counts";
    }

    // Bounded in count: more messages than a start sends end the connection.
    message::Reader counted;
    QByteArray many;
    for (int i = 0; i < message::kMaxMessages + 1; ++i)
        many += show;
    EXPECT_EQ(counted.Feed(many).size(), static_cast<std::size_t>(message::kMaxMessages));
    EXPECT_TRUE(counted.Broken());

    // Bounded in bytes, also when the bytes come as one frame's payload in pieces.
    message::Reader flooded;
    QByteArray big = show;
    big[5] = 77;
    const QByteArray payload(message::kMaxPayload, 'a');
    big[8] = 0;
    big[9] = 0;
    big[10] = 0x10; // kMaxPayload, little-endian
    big[11] = 0;
    for (int i = 0; i < 5; ++i)
        flooded.Feed(big + payload);
    EXPECT_TRUE(flooded.Broken());
}

// The launcher's tokens travel before the show request they go with, each in a message of its
// own; an instance of an earlier version skips them as messages of a type it does not know, and
// a token that is not printable text, too long or of no known kind is skipped.
TEST(SingleInstanceMessages, LaunchTokensGoWithTheShowThatFollowsThem) {
    const platform::LaunchTokens tokens{"a1b2-c3_d4", "kwin-1234-5_TIME42"};
    const std::vector<QByteArray> frames = message::EncodeTokens(tokens);
    ASSERT_EQ(frames.size(), 2u);
    const QByteArray show = message::Encode(message::Type::Show);

    message::Reader reader;
    const auto got = reader.Feed(frames[0] + frames[1] + show + show);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, message::Type::Show);
    EXPECT_EQ(got[0].tokens, tokens);
    EXPECT_EQ(got[1].tokens, platform::LaunchTokens{}) << "a token is used once";
    EXPECT_FALSE(reader.Broken());

    // As a reader of the first version reads them: the tokens are of a type it does not know.
    for (const QByteArray& frame : frames)
        EXPECT_EQ(static_cast<std::uint8_t>(frame[5]), 3);

    // Only the tokens that are set, and fit, are sent.
    EXPECT_EQ(message::EncodeTokens({}).size(), 0u);
    EXPECT_EQ(message::EncodeTokens({"", "id"}).size(), 1u);
    for (const QByteArray& bad : {QByteArray("with space"), QByteArray("line\nbreak"),
                                  QByteArray(message::kMaxToken + 1, 'x'), QByteArray("\xe9t\xe9")})
        EXPECT_TRUE(message::EncodeTokens({bad, {}}).empty()) << bad.toStdString();

    // Received, the same are skipped, and so is a kind this version does not know.
    const QByteArray unknownKind = message::Encode(message::Type::Token, "\x09token");
    const QByteArray spaced = message::Encode(message::Type::Token, "\x01two words");
    const QByteArray empty = message::Encode(message::Type::Token, "");
    message::Reader skipping;
    const auto after = skipping.Feed(unknownKind + spaced + empty + show);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].tokens, platform::LaunchTokens{});
    EXPECT_FALSE(skipping.Broken());
}

TEST_F(SingleInstance, SecondStartAsksTheFirstToShowAndEndsAtOnce) {
    const QString name = ChannelName();
    auto first = StartRunner(name);
    ASSERT_TRUE(WaitForLine(*first, "primary"));

    auto second = StartRunner(name);
    ASSERT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(second->readAllStandardOutput().trimmed(), "secondary");
    EXPECT_TRUE(WaitForLine(*first, "show"));
    // The channel lives in the private folder.
    EXPECT_TRUE(QFileInfo::exists(ChannelPath(name)));
    Kill(*first);
}

// A start launched with tokens hands them to the running instance with its show request.
TEST_F(SingleInstance, SecondStartHandsItsLaunchTokensOn) {
    const QString name = ChannelName();
    auto first = StartRunner(name);
    ASSERT_TRUE(WaitForLine(*first, "primary"));

    QProcessEnvironment env = Env();
    env.insert("XDG_ACTIVATION_TOKEN", "wl-token-7");
    env.insert("DESKTOP_STARTUP_ID", "launcher-1_TIME99");
    auto second = StartRunner(name, env);
    ASSERT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(WaitForLine(*first, "show xdg=wl-token-7 startup=launcher-1_TIME99"));

    // A later start without them: a show without tokens.
    env.remove("XDG_ACTIVATION_TOKEN");
    env.remove("DESKTOP_STARTUP_ID");
    auto third = StartRunner(name, env);
    ASSERT_TRUE(third->waitForFinished(5000));
    EXPECT_TRUE(WaitForLine(*first, "show"));
    Kill(*first);
}

// A start with files hands them all over in order, also more than one connection holds, and
// still ends at once with 0.
TEST_F(SingleInstance, SecondStartHandsItsFilesToTheFirst) {
    const QString name = ChannelName();
    auto first = StartRunner(name);
    ASSERT_TRUE(WaitForLine(*first, "primary"));

    // All files handed over so far, and their count, as the runner reports them.
    QCryptographicHash all(QCryptographicHash::Sha1);
    qsizetype total = 0;
    for (const int count : {2, 5000}) {
        SCOPED_TRACE(count);
        QByteArray list;
        for (int i = 0; i < count; ++i)
            list += "/clips/caf\xe9 " + QByteArray::number(i) +
                    QByteArray(count > 2 ? 990 : 0, 'x') + '\0';
        QTemporaryDir listDir;
        QFile listFile(listDir.filePath(QStringLiteral("list")));
        ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
        listFile.write(list);
        listFile.close();
        auto second = Start(QStringLiteral(INSTANCE_RUNNER),
                            {name, QStringLiteral("20000"), listFile.fileName()}, Env());
        ASSERT_TRUE(second->waitForFinished(10000));
        EXPECT_EQ(second->exitCode(), 0);
        EXPECT_EQ(second->readAllStandardOutput().trimmed(), "secondary");
        EXPECT_TRUE(WaitForLine(*first, "show"));
        all.addData(list);
        total += count;
        EXPECT_TRUE(WaitForLine(
            *first, "files " + QByteArray::number(total) + " " + all.result().toHex(), 10000));
    }
    Kill(*first);
}

TEST_F(SingleInstance, ChannelOfACrashedInstanceIsTakenOver) {
    const QString name = ChannelName();
    auto first = StartRunner(name);
    ASSERT_TRUE(WaitForLine(*first, "primary"));
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    first->waitForFinished(5000);

    auto next = StartRunner(name);
    EXPECT_TRUE(WaitForLine(*next, "primary"));
    // And the new instance is found by the start after it.
    auto after = StartRunner(name);
    ASSERT_TRUE(after->waitForFinished(5000));
    EXPECT_EQ(after->readAllStandardOutput().trimmed(), "secondary");
    Kill(*next);
}

TEST_F(SingleInstance, StartsAtTheSameMomentLeaveExactlyOneRunning) {
    const QString name = ChannelName();
    for (int round = 0; round < 5; ++round) {
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < 4; ++i)
            starts.push_back(StartRunner(name, 3000));
        int primaries = 0;
        int secondaries = 0;
        for (auto& start : starts) {
            const QByteArray role = Role(*start);
            primaries += role == "primary";
            secondaries += role == "secondary";
        }
        EXPECT_EQ(primaries, 1) << "round " << round;
        EXPECT_EQ(secondaries, 3) << "round " << round;
        for (auto& start : starts)
            Kill(*start);
    }
}

// A start on another display of the same user gets an instance of its own; a start on the
// display of a running instance finds it.
TEST_F(SingleInstance, EachDisplayHasItsOwnInstance) {
    auto onFirst = StartRunner("-", Env(":91"));
    ASSERT_TRUE(WaitForLine(*onFirst, "primary"));
    auto onSecond = StartRunner("-", Env(":92"));
    EXPECT_TRUE(WaitForLine(*onSecond, "primary"));
    QProcessEnvironment wayland = Env(":91");
    wayland.insert("WAYLAND_DISPLAY", "wayland-9");
    auto onWayland = StartRunner("-", wayland);
    EXPECT_TRUE(WaitForLine(*onWayland, "primary"));

    auto again = StartRunner("-", Env(":91.0"));
    ASSERT_TRUE(again->waitForFinished(5000));
    EXPECT_EQ(again->readAllStandardOutput().trimmed(), "secondary");
    EXPECT_TRUE(WaitForLine(*onFirst, "show"));
    for (auto* runner : {onFirst.get(), onSecond.get(), onWayland.get()})
        Kill(*runner);
}

// What the channel does not understand changes nothing; the instance still answers a real start.
TEST_F(SingleInstance, MessagesNotUnderstoodChangeNothing) {
    const QString name = ChannelName();
    auto first = StartRunner(name);
    ASSERT_TRUE(WaitForLine(*first, "primary"));
    const QByteArray show = message::Encode(message::Type::Show);
    QByteArray otherVersion = show;
    otherVersion[4] = 9;
    QByteArray tooLong = show;
    tooLong[11] = 0x01; // 16 MB announced
    for (const QByteArray& bad :
         {otherVersion, tooLong, QByteArray("show\n"), QByteArray(200000, 'x')})
        SendRaw(ChannelPath(name), bad);
    EXPECT_FALSE(WaitForLine(*first, "show", 500));

    auto second = StartRunner(name);
    ASSERT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->readAllStandardOutput().trimmed(), "secondary");
    EXPECT_TRUE(WaitForLine(*first, "show"));
    Kill(*first);
}

TEST_F(SingleInstance, OnlyAPrivateFolderOfOursIsUsed) {
    const QString good = runtime.filePath("good");
    ASSERT_TRUE(QDir().mkdir(good));
    ASSERT_EQ(::chmod(QFile::encodeName(good).constData(), 0700), 0);
    EXPECT_EQ(platform::CheckPrivateFolder(good), QString());

    const QString open = runtime.filePath("open");
    ASSERT_TRUE(QDir().mkdir(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    EXPECT_TRUE(platform::CheckPrivateFolder(open).contains("0755"));

    const QString link = runtime.filePath("link");
    ASSERT_TRUE(QFile::link(good, link));
    EXPECT_TRUE(platform::CheckPrivateFolder(link).contains("link"));

    const QString file = runtime.filePath("file");
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    EXPECT_FALSE(platform::CheckPrivateFolder(file).isEmpty());
    EXPECT_FALSE(platform::CheckPrivateFolder(runtime.filePath("missing")).isEmpty());

    if (::geteuid() == 0) {
        const QString foreign = runtime.filePath("foreign");
        ASSERT_TRUE(QDir().mkdir(foreign));
        ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), kStranger, kStranger), 0);
        EXPECT_TRUE(platform::CheckPrivateFolder(foreign).contains("belongs to user"));
    }
}

// Without a usable XDG_RUNTIME_DIR the folder is our own in the temporary folder, made 0700;
// when another user holds that name first, no folder is used and the start runs on its own.
TEST_F(SingleInstance, TheTemporaryFolderIsOursOrNotUsed) {
    const QString tmp = runtime.filePath("tmp");
    ASSERT_TRUE(QDir().mkdir(tmp));
    const QString own = tmp + QStringLiteral("/kestrine-%1").arg(::geteuid());
    {
        EnvironmentGuard guard{"XDG_RUNTIME_DIR", "TMPDIR"};
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.filePath("missing")));
        const mode_t mask = ::umask(0277); // the folder is still made 0700
        const platform::InstanceFolder folder = platform::FindInstanceFolder();
        ::umask(mask);
        EXPECT_EQ(folder.path, own);
        EXPECT_EQ(platform::CheckPrivateFolder(own), QString());
    }

    // Squatted: the name is there first with the wrong mode (or, as root, the wrong owner).
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(own).constData(), kStranger, kStranger), 0);
    }
    QProcessEnvironment env = Env();
    env.insert("TMPDIR", tmp);
    env.remove("XDG_RUNTIME_DIR");
    const QString name = ChannelName();
    auto first = StartRunner(name, env);
    EXPECT_EQ(Role(*first), "primary");
    auto second = StartRunner(name, env);
    EXPECT_EQ(Role(*second), "primary");
    Kill(*first);
    Kill(*second);
    const QByteArray why = first->readAllStandardError();
    EXPECT_TRUE(why.contains("single-instance")) << why.toStdString();
    EXPECT_TRUE(why.contains(QFile::encodeName(own))) << why.toStdString();
    EXPECT_EQ(QDir(own).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList());
}

// As root: a channel held by a process of another user is never spoken to; the start takes the
// channel over and runs on its own.
TEST_F(SingleInstance, AnInstanceOfAnotherUserIsNotAskedToShow) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const QString name = ChannelName();
    auto squatter = StartPeer({"listen", ChannelPath(name), QString::number(kStranger), "20000"});
    ASSERT_TRUE(WaitForLine(*squatter, "listening"));

    auto start = StartRunner(name);
    EXPECT_EQ(Role(*start), "primary");
    EXPECT_TRUE(WaitForLine(*squatter, "received 0")) << "it was hung up on, told nothing";
    // The start now holds the channel: the next start finds it.
    auto next = StartRunner(name);
    ASSERT_TRUE(next->waitForFinished(5000));
    EXPECT_EQ(next->readAllStandardOutput().trimmed(), "secondary");
    EXPECT_TRUE(WaitForLine(*start, "show"));
    Kill(*squatter);
    Kill(*start);
}

// As root: the running instance does not answer a start of another user.
TEST_F(SingleInstance, AStartOfAnotherUserIsNotAnswered) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const QString name = ChannelName();
    auto first = StartRunner(name);
    ASSERT_TRUE(WaitForLine(*first, "primary"));
    auto stranger = StartPeer({"connect", ChannelPath(name), QString::number(kStranger)});
    ASSERT_TRUE(stranger->waitForFinished(5000));
    const QByteArray said = stranger->readAllStandardOutput().trimmed();
    ASSERT_TRUE(said == "sent" || said == "hung up on")
        << said.toStdString() << stranger->readAllStandardError().toStdString();
    EXPECT_FALSE(WaitForLine(*first, "show", 500));

    auto ours = StartRunner(name);
    ASSERT_TRUE(ours->waitForFinished(5000));
    EXPECT_TRUE(WaitForLine(*first, "show"));
    Kill(*first);
}
