// The synchronise call: work asked for by a worker runs on the GUI thread, its exception comes
// back, and cancelling frees a waiting worker without the GUI thread.

#include "platform/Notice.h"
#include "base/Exception.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using platform::SyncChannel;

namespace {

// Pumps this thread's event loop until done() holds or 60 seconds pass. The 20 ms timer exists
// only to wake WaitForMoreEvents, so done() is checked again even when no other event arrives.
void ServeUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(20);
    while (!done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

// Each Call from the worker blocks until ServeUntil runs its work here. The second work throws,
// and Call rethrows that exception in the worker with its message intact.
TEST(SyncChannel, RunsOnTheGuiThreadAndCarriesTheExceptionBack) {
    SyncChannel channel;
    const auto gui = std::this_thread::get_id();
    std::thread::id ranOn;
    std::string caught;
    std::atomic<bool> finished{false};
    SyncChannel::Result first = SyncChannel::Result::Cancelled;

    // first, ranOn and caught are read only after join, so plain variables do. finished is atomic
    // because ServeUntil polls it while the worker runs.
    std::thread worker([&] {
        first = channel.Call([&] { ranOn = std::this_thread::get_id(); });
        try {
            channel.Call([] { throw kestrine::Exception("Error reading STDOUT pipe : 9"); });
        } catch (const kestrine::Exception& e) {
            caught = e.what();
        }
        finished = true;
    });
    ServeUntil([&] { return finished.load(); });
    worker.join();

    EXPECT_EQ(first, SyncChannel::Result::Done);
    EXPECT_EQ(ranOn, gui);
    EXPECT_EQ(caught, "Error reading STDOUT pipe : 9");
}

TEST(SyncChannel, CancelFreesAWaitingWorkerAndNothingRunsAfterwards) {
    SyncChannel channel;
    std::atomic<bool> ran{false};
    std::atomic<bool> waiting{false};
    SyncChannel::Result result = SyncChannel::Result::Done;
    SyncChannel::Result later = SyncChannel::Result::Done;

    std::thread worker([&] {
        waiting = true;
        result = channel.Call([&] { ran = true; });
        later = channel.Call([&] { ran = true; });
    });
    // Cancel may come before or during the first Call; either way both Calls must return
    // Cancelled.
    while (!waiting)
        std::this_thread::yield();
    // The GUI thread serves nothing here; joining after Cancel must not wait for it.
    channel.Cancel();
    worker.join();
    // Runs anything the worker left posted, so ran staying false shows that cancelled work is
    // dropped, not run late.
    QCoreApplication::processEvents();

    EXPECT_EQ(result, SyncChannel::Result::Cancelled);
    EXPECT_EQ(later, SyncChannel::Result::Cancelled);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(channel.IsCancelled());
}

// On the GUI thread Call runs the work directly and returns Done without any event loop.
TEST(SyncChannel, CallOnTheGuiThreadRunsAtOnce) {
    SyncChannel channel;
    bool ran = false;
    EXPECT_EQ(channel.Call([&] { ran = true; }), SyncChannel::Result::Done);
    EXPECT_TRUE(ran);
}

TEST(PostNotice, WithoutReceiverTheEventIsDropped) {
    EXPECT_FALSE(platform::PostNotice(nullptr, std::make_unique<QEvent>(QEvent::User)));
}
