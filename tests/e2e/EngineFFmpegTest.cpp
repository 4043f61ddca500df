// The engine with the system FFmpeg and the MP3 profile on a clip the test makes.

#include "E2eSupport.h"

#include "engine/ConvertProcess.h"
#include "profiles/ProfileLookup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

// Receiver keeps every convert-info notice sent to it: event takes the info out of each
// WM_CONVERTINFO event, stores it in notices and returns true to mark it handled, while any other
// event goes on to QObject.
class Receiver : public QObject {
public:
    std::vector<kestrine::TProcessInfo> notices;
    bool event(QEvent* e) override {
        if (e->type() != kestrine::WM_CONVERTINFO)
            return QObject::event(e);
        notices.push_back(*static_cast<kestrine::TConvertInfoEvent*>(e)->TakeInfo());
        return true;
    }
    // The wait below stops at the first completion notice, since Done looks only at the last one.
    bool Done() const { return !notices.empty() && notices.back().IsCompletion(); }
};

// Until the arguments are adapted to the FFmpeg at hand, today's FFmpeg refuses the catalogue's
// bit-rate unit "kb"; this stand-in writes "k" instead so that the profile runs.
std::vector<std::string> ModernUnits(const std::vector<std::string>& tokens, const std::string&,
                                     const kestrine::TConvertJob&) {
    // A token longer than two characters that starts with a digit and ends in "kb" loses its last
    // "b": "128kb" becomes "128k", while "kb" or "x64kb" stay as they are.
    std::vector<std::string> out = tokens;
    for (std::string& token : out) {
        if (token.size() > 2 && token.ends_with("kb") &&
            std::isdigit(static_cast<unsigned char>(token[0])))
            token.pop_back();
    }
    return out;
}

} // namespace

TEST(EngineWithFFmpeg, Mp3ProfileConvertsWithRisingProgress) {
    const auto dir = e2e::ScratchDir();
    e2e::MakeClip(dir / "clip.avi", "3.5");

    Receiver receiver;
    kestrine::TConvertProcess engine({.AdaptParams = ModernUnits});
    engine.Start({.InputFile = (dir / "clip.avi").string(),
                  .OutputFile = (dir / "clip.mp3").string(),
                  .Params = kestrine::GetProfileParams("MP3 - MPEG Layer-3 Audio"),
                  .FFmpegPath = {},
                  .UseDefaultFFmpeg = true,
                  .NotifyWindow = &receiver});

    QElapsedTimer clock;
    clock.start();
    // The 20 ms timer keeps events arriving, so WaitForMoreEvents returns and the 60-second limit
    // is checked even while the engine sends nothing.
    QTimer tick;
    tick.start(20);
    while (!receiver.Done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_TRUE(receiver.Done());

    // Progress comes from the non-completion notices only; it must never fall and must end at 100,
    // as in 12, 57, 100.
    std::vector<std::int32_t> percents;
    for (const auto& n : receiver.notices)
        if (!n.IsCompletion())
            percents.push_back(n.Percent);
    ASSERT_FALSE(percents.empty());
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.back(), 100);
    EXPECT_EQ(receiver.notices.back().Elapsed, "some");
    EXPECT_EQ(receiver.notices.back().ExitCode, 0);
    engine.Stop();

    const auto probe = e2e::ProbeFile(dir / "clip.mp3");
    EXPECT_EQ(probe.streams, "mp3,audio");
    // The output must last as long as the 3.5 s clip, within 0.3 s.
    EXPECT_NEAR(probe.duration, 3.5, 0.3);
    std::filesystem::remove_all(dir);
}
