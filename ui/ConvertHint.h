#pragma once

// The progress window: shows the batch of the batch controller while it runs, the file in work,
// a bar, two times and "(n/m)" in its caption; with several files at once, the batch as a whole:
// the files done of all in its caption, the files converting, the batch's percentage and its
// times. It asks the overwrite question, tells of an output in use or of an FFmpeg that cannot
// be run, and hands "Stop" to the controller. The batch is the controller's, not the window's.

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class TfrmConvert;
}

namespace kestrine {

class TBatchController;
struct TFailure;
struct TProcessInfo;
class TBatchQueue;

class TfrmConvert : public QDialog {
    Q_OBJECT
public:
    // Results: closed after the last file or from the title bar, or ended by "Stop".
    static constexpr int kResultCancel = 2;
    static constexpr int kResultAbort = 3;

    // Shows the batch of batch, which outlives this window.
    TfrmConvert(QWidget* owner, TBatchController& batch);
    ~TfrmConvert() override;

    // The input names of the failed files, each followed by ", ".
    const std::string& FailedList() const;
    const TBatchQueue& Queue() const;

    // Closing the window, whichever way, ends a batch still under way.
    void done(int result) override;
    void reject() override;

public slots:
    void bStopClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The file at index has started: it is shown (one at a time), or the batch is.
    void StartStep(std::int32_t index);
    void WMConvertInfo(std::int32_t index, const TProcessInfo& info);
    // Several at once: the batch as a whole in the caption, the name label, the bar and times.
    void ShowWhole();
    // The caption with the counter of one file at a time: "Kestrine with FFmpeg (2/5)".
    void ShowCounter();
    void ShowFinding();
    // The batch's progress on the taskbar entry, sent when its whole percent changes.
    void ShowBatchProgress();
    void ShowName(const QString& name);
    // What the batch asks or tells the user, each in a box that waits for no one.
    void AskOverwrite(const std::string& output);
    void TellInUse(const std::string& output);
    void TellStartFailed(const TFailure& failure);
    void FormClose();

    std::unique_ptr<Ui::TfrmConvert> ui;
    TBatchController& batch_;
    bool closed_ = false;
    QString convertingTitle_; // the frame's own title, shown once the finding is over
    int taskbarPercent_ = -1;
};

} // namespace kestrine
