#pragma once

// The main window: the profile menu, the output folder, "Convert...", "Show Files..." and "Exit".
// It holds the selected profile as the text of its fpType panel. Its batches belong to the batch
// controller it holds: it shows them (the progress window, the end message, the countdown) and
// hands the controller the user's requests.

#include "batch/BatchController.h"
#include "batch/Settings.h"
#include "platform/Power.h"
#include "platform/SingleInstance.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMimeData;

namespace platform {
class DesktopNotifier;
}

namespace Ui {
class TfrmMain;
}

namespace kestrine {

class TfrmConvert;
class TfrmWhenDone;

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // engineHooks: what the engines of its batches are made with.
    explicit TfrmMain(QWidget* parent = nullptr, TConvertHooks engineHooks = {});
    ~TfrmMain() override;

    // The settings as the window shows them (what the store writes, what a batch runs with),
    // and shown anew (what the store read).
    TSettings Settings() const;
    void ShowSettings(const TSettings& settings);

    // Its fields and controls, one by one.
    std::string OutputDir() const { return outputDir_; }
    void SetOutputDir(const std::string& dir) { outputDir_ = dir; }
    std::string OutputFolderText() const; // text of the edit eOutputFolder
    std::string ProfileText() const;      // text of fpType
    // Sets the text of fpType and its hint; the extension label follows.
    void SetProfileText(const std::string& text);
    bool SameInput() const;
    // Through the box's setter: cbSameInputClick runs when the tick changes.
    void SetSameInput(bool checked);
    std::string AnotherFFmpegPath() const { return anotherFFmpegPath_; }
    void SetAnotherFFmpegPath(const std::string& path) { anotherFFmpegPath_ = path; }
    bool UseDefaultFFmpeg() const { return useDefaultFFmpeg_; }
    void SetUseDefaultFFmpeg(bool useDefault) { useDefaultFFmpeg_ = useDefault; }
    int Jobs() const { return jobs_; }
    void SetJobs(int value) { jobs_ = value; }

    // The program's batches.
    TBatchController& Batch() { return batch_; }
    // Ends the batch under way as "Stop" does (none: nothing).
    void StopBatch() { batch_.Stop(); }
    // Ends it for the end of the session: its record stays, and the next start offers it.
    void InterruptBatch() { batch_.Interrupt(); }
    // Keeps the record of every batch in folder (RecordFolder), and asks whether to convert the
    // files an interrupted batch recorded there did not convert. The question waits in the event
    // loop as any box that does not block; files that come meanwhile wait for the answer.
    void KeepRecords(const std::string& folder);

    // Folders of the input files picked by the last "Convert..." (with trailing "/"), this run.
    const std::string& SameInputDir() const { return sameInputDir_; }
    const std::string& LastInputDir() const { return lastInputDir_; }

    // The FFmpeg arguments and the output extension of the current profile text.
    std::string GetProfileParams() const;
    std::string GetProfileExt() const;

    // Where fpTypeClick opens the profile menu, in screen pixels: x is the menu's horizontal
    // centre, y its top.
    QPoint ProfileMenuPoint() const;

    // Converts files as if they had been picked in the file dialog of "Convert...": the same
    // checks, progress window and end message. A folder among them gives the video and audio
    // files under it, each output in its place under the output folder (batch/FolderWalk.h).
    // During a batch they are added at its end; while another modal window is open, or
    // "Convert..." is asking for files, they wait until the main window is free. Always starts
    // from the event loop, never inside the caller. places: the place of each file's output, for
    // files found in a folder before (a retry); none for the others.
    void ConvertFiles(std::vector<std::string> paths, std::vector<std::string> places = {});

    // "When the batch ends" of the Advanced menu: for this run only, never saved.
    platform::PowerAction WhenDone() const { return batch_.WhenDone(); }
    // The countdown's length before suspending or powering off (60 s).
    void SetWhenDoneDelay(int seconds) { batch_.SetWhenDoneDelay(seconds); }
    // The countdown while it runs, else null.
    TfrmWhenDone* WhenDoneCountdown() const;

    // The local files of dropped data (file: addresses of this host, in their file-system
    // bytes); anything else is left out.
    static std::vector<std::string> DroppedFiles(const QMimeData& data);

public slots:
    void bConvertClick();
    // The Advanced menu's "Convert a folder...": as "Convert...", with a folder chosen.
    void miConvertFolderClick();
    void bBrowserClick();
    void bShowFilesClick();
    void bExitClick();
    void fpTypeClick();
    void TypeMenuClick(QAction* item);
    void cbSameInputClick();
    void miManualConvertClick();

    // The Advanced menu and the title links.
    void iAboutClick();
    void Homepage1Click();
    void Donate1Click();
    void lTitleClick();
    void About1Click();
    void UseanotherFFMpeg1Click();

    // A later start of the program asked this one to show itself: the main window is made
    // visible and restored, and the program's modal window (a dialog, the progress window) is
    // brought to the front, or else the main window, with the token the later start was
    // launched with where the window system asks for one.
    void WMShowInstance(const platform::LaunchTokens& tokens = {});

protected:
    // A modal window that kept this one blocked has gone: files waiting may start.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Keeps the form's shortcuts (Ctrl+P, Ctrl+A) from being taken by a child that has a use of
    // its own for the keys, such as the folder edit's select-all.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Files dropped on the window are converted; not while a batch or a dialog is up.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void BuildProfileMenu();
    void BuildAdvancedMenu();
    // The Advanced menu's choice of how many files a batch converts at once.
    void BuildJobsMenu(QMenu* menu);
    // "When the batch ends": Do nothing, Suspend, Power off.
    void BuildWhenDoneMenu(QMenu* menu);
    void RefreshExtLabel();
    // The checks before a batch, in order: the output folder (created on request), a profile,
    // the chosen FFmpeg. False, after saying why, when the batch cannot start.
    bool ConvertChecks();
    // Starts the batch of files, shown in a progress window.
    void RunBatch(std::vector<std::string> files, std::vector<std::string> places = {});
    // Takes up an interrupted batch, shown in a progress window as any.
    void ResumeBatch(TOrphanedBatch interrupted);
    // A setting was changed by the user: written at once, as well as at the close.
    void SettingsChanged();
    // What the main window shows of the batches.
    void ConnectBatch();
    // The batch has ended: the progress window goes, the end message (with "Retry") comes.
    void BatchEnded(TBatchEnd how);
    // After a batch that ended by itself: the countdown, in front of the end message.
    void CountdownStarted(platform::PowerAction action, int seconds);
    // Starts the files waiting, unless the main window is not free yet: then they start when it
    // is (a modal window closes, "Convert..." or a batch ends, a menu closes).
    void StartPending();
    void StartPendingLater();
    // A batch runs, a modal window or a popup is up, or "Convert..." is under way.
    bool Busy() const;
    bool TakesDrops() const;

    std::unique_ptr<Ui::TfrmMain> ui;
    TBatchController batch_;
    QMenu* pmType = nullptr;
    QAction* miManualConvert = nullptr;
    QAction* aTotal = nullptr;
    QAction* Action1 = nullptr;
    QMenu* suiPopupMenu1 = nullptr;
    QAction* UseanotherFFMpeg1 = nullptr;
    QAction* miConvertFolder = nullptr;

    // The profile text, in English as the settings store it; fpType shows it in the user's
    // language.
    std::string profileText_;
    std::string sameInputDir_;
    std::string lastInputDir_;
    std::string outputDir_;
    std::string anotherFFmpegPath_;
    bool useDefaultFFmpeg_ = true;
    int jobs_ = 1; // setting Jobs
    // The file dialog's starting folder: kept from one "Convert..." to the next, changed only
    // to a last input folder that still exists.
    QString openDialogFolder_;
    bool shown_ = false;
    bool profileItemsWired_ = false;
    bool closed_ = false;
    bool settingsLoaded_ = false;
    // The question about an interrupted batch is up.
    bool askingResume_ = false;
    // The progress window of the batch under way.
    QPointer<TfrmConvert> frmConvert_;
    bool inConvertFlow_ = false;
    // Files that came while the window was not free, and whether their start is on its way.
    std::vector<std::string> pendingFiles_;
    std::vector<std::string> pendingPlaces_; // the place of each, "" for none
    bool pendingQueued_ = false;
    // Says that a batch has ended when the user was elsewhere.
    platform::DesktopNotifier* notifier_ = nullptr;
    QPointer<TfrmWhenDone> countdown_;
};

} // namespace kestrine
