#pragma once

// The progress window: converts one batch of input files one after another with the program's
// conversion process, shows the file in work, a bar, two times and "(n/m)" in its caption, and
// collects the names of the files that failed. With several files at once it shows the batch as
// a whole: the files done of all in its caption, the files converting, the batch's percentage
// and its times.

#include "engine/BatchQueue.h"
#include "engine/OutputParser.h"

#include <QDialog>

#include <cstdint>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TfrmConvert;
}

namespace kestrine {

class ISettingsView;
class TBatchRunner;
class TConvertProcess;
struct TConvertHooks;
struct TConvertJob;
struct TFailure;
struct TProcessInfo;

class TfrmConvert : public QDialog {
    Q_OBJECT
public:
    // Modal results: closed after the last file or from the title bar, or ended by "Stop".
    static constexpr int kResultCancel = 2;
    static constexpr int kResultAbort = 3;

    // mainWindow tells, as the batch starts, whether outputs go beside their inputs and the
    // output folder's text (it outlives this window); engines made with hooks convert the
    // files, jobs of them at once.
    TfrmConvert(QWidget* owner, const ISettingsView& mainWindow, const TConvertHooks& hooks,
                std::vector<std::string> files, int jobs = 1);
    ~TfrmConvert() override;

    // Set by the creator before showing.
    std::string Ext;
    std::string Params;
    std::string FFmpegPath;
    bool UseDefaultFFmpeg = true;

    // The input names of the failed files, each followed by ", "; read after the window closed.
    const std::string& FailedList() const { return queue_.FailedList; }
    const TBatchQueue& Queue() const { return queue_; }

    // Adds files at the end of the batch under way; its caption's total grows. False once the
    // batch has ended: the files were not taken.
    bool AddFiles(std::vector<std::string> files);

    // Neither this window nor its owner was the active window when the batch ended: the user
    // was elsewhere.
    bool EndedInBackground() const { return endedInBackground_; }
    // Every file had its turn: the batch was not stopped or closed.
    bool EndedByItself() const { return endedByItself_; }

    void done(int result) override;
    void reject() override;

public slots:
    void bStopClick();
    // Ends the batch as "Stop" does, without closing the window.
    void StopBatch();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void FormClose();
    // What the batch asks of this window and tells it.
    void Connect(const TConvertHooks& hooks, int jobs);
    // The file at index has started: it is shown (one at a time), or the batch is.
    void StartStep(std::int32_t index);
    // The one place where the window says what the engine converts.
    TConvertJob JobOf(const std::string& input, const std::string& output);
    void WMConvertInfo(std::int32_t index, const TProcessInfo& info);
    void Completed(std::int32_t index, const TProcessInfo& info);
    // A start that cannot work for any file (FFmpeg cannot be run) is reported in the standard
    // error box and ends the batch, the files not converted named.
    void StartFailed(const TFailure& failure);
    // Several at once: the batch as a whole in the caption, the name label, the bar and times.
    void ShowWhole();
    // The batch's progress on the taskbar entry, sent when its whole percent changes.
    void ShowBatchProgress(std::int32_t percent);

    std::unique_ptr<Ui::TfrmConvert> ui;
    const ISettingsView& mainWindow_;
    TBatchQueue queue_;
    std::unique_ptr<TBatchRunner> runner_;
    TBatchProgress batchWhole_;
    MonotonicClock::time_point batchStart_{};
    bool startFailed_ = false;
    bool shown_ = false;
    // Set once the batch has ended (last file, "Stop" or a close): any notice that still
    // arrives belongs to a finished batch and is dropped.
    bool batchOver_ = false;
    bool endedInBackground_ = false;
    bool endedByItself_ = false;
    int taskbarPercent_ = -1;
};

} // namespace kestrine
