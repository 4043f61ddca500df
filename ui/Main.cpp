#include "ui/Main.h"

#include "base/Exception.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "engine/BatchQueue.h"
#include "engine/ConvertProcess.h"
#include "platform/DesktopNotify.h"
#include "platform/FileDialog.h"
#include "platform/FileInUse.h"
#include "platform/Shell.h"
#include "profiles/Catalogue.h"
#include "profiles/ProfileLookup.h"
#include "ui/About.h"
#include "ui/ConvertHint.h"
#include "ui/Global.h"
#include "ui/ManualConvert.h"
#include "ui/Messages.h"
#include "ui/Style.h"
#include "ui/Useanother.h"
#include "ui/WhenDone.h"
#include "ui/Widgets.h"

#include "ui_Main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <system_error>
#include <tuple>

namespace kestrine {

namespace {

constexpr int kClientWidth = 405;
constexpr int kClientHeight = 284;
// How often files waiting for the main window look whether it is free.
constexpr int kPendingRetryMs = 200;

} // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmMain>()) {
    ui->setupUi(this);
    DressForm(this);
    setFixedSize(kClientWidth, kClientHeight);
    setWindowIcon(QIcon(Picture(QStringLiteral("logo"), {32, 32})));

    ui->imgTitle->setPixmap(Picture(QStringLiteral("banner"), {kClientWidth, 50}));
    ui->Image1->setPixmap(Picture(QStringLiteral("logo"), {32, 32}));
    ui->iUpdate->setPixmap(Picture(QStringLiteral("logo"), {16, 16}));
    ui->WlmShiftImage1->SetPictures(Picture(QStringLiteral("advanced"), {32, 32}),
                                    Picture(QStringLiteral("advanced-hover"), {32, 32}));

    // Labels take the size of their text; the extension label keeps clear of its caption.
    for (QLabel* label :
         std::initializer_list<QLabel*>{ui->lTitle, ui->lVideo, ui->lUrl, ui->lConvertTo,
                                        ui->lOutputFolder, ui->lbEAddress, ui->Label4, ui->lUpdate})
        label->adjustSize();
    ui->lTitle->setFixedHeight(15);
    ui->cbSameInput->adjustSize();
    ui->lExtName->move(std::max(ui->lExtName->x(), ui->lConvertTo->geometry().right() + 3),
                       ui->lExtName->y());

    BuildProfileMenu();
    BuildAdvancedMenu();

    aTotal = new QAction(QStringLiteral("Popup Profile Menu"), this);
    aTotal->setObjectName(QStringLiteral("aTotal"));
    aTotal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addAction(aTotal);
    // The Advanced menu's shortcut.
    Action1 = new QAction(QStringLiteral("Advanced"), this);
    Action1->setObjectName(QStringLiteral("Action1"));
    Action1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    addAction(Action1);

    connect(ui->fpType, &TFlatPanel::clicked, this, &TfrmMain::fpTypeClick);
    connect(ui->suiArrowButton3, &QToolButton::clicked, this, &TfrmMain::fpTypeClick);
    connect(aTotal, &QAction::triggered, this, &TfrmMain::fpTypeClick);
    connect(ui->cbSameInput, &QCheckBox::toggled, this, &TfrmMain::cbSameInputClick);
    connect(ui->bConvert, &QPushButton::clicked, this, &TfrmMain::bConvertClick);
    connect(ui->bBrowser, &QPushButton::clicked, this, &TfrmMain::bBrowserClick);
    connect(ui->bShowFiles, &QPushButton::clicked, this, &TfrmMain::bShowFilesClick);
    connect(ui->bExit, &QPushButton::clicked, this, &TfrmMain::bExitClick);
    connect(miManualConvert, &QAction::triggered, this, &TfrmMain::miManualConvertClick);
    connect(ui->WlmShiftImage1, &TShiftImage::clicked, this, &TfrmMain::iAboutClick);
    connect(ui->lbEAddress, &TClickLabel::clicked, this, &TfrmMain::iAboutClick);
    connect(Action1, &QAction::triggered, this, &TfrmMain::iAboutClick);
    connect(ui->Image1, &TClickLabel::clicked, this, &TfrmMain::Homepage1Click);
    connect(ui->lTitle, &TClickLabel::clicked, this, &TfrmMain::lTitleClick);
    EnterTogglesCheckBox(ui->cbSameInput);
    setAcceptDrops(true);
    notifier = new platform::DesktopNotifier(this);
    pendingTimer = new QTimer(this);
    pendingTimer->setSingleShot(true);
    connect(pendingTimer, &QTimer::timeout, this, &TfrmMain::StartPending);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildProfileMenu() {
    pmType = new QMenu(this);
    pmType->setObjectName(QStringLiteral("pmType"));
    for (std::string_view category : CatalogueCategories()) {
        QMenu* sub = pmType->addMenu(ToQt(category));
        for (const Profile& row : Catalogue()) {
            if (row.category == category)
                sub->addAction(ToQt(row.caption));
        }
    }
    pmType->addSeparator();
    miManualConvert = pmType->addAction(QStringLiteral("Manual conversion"));
    miManualConvert->setObjectName(QStringLiteral("miManualConvert"));
    miManualConvert->setStatusTip(QStringLiteral("Asks for the insertion of parameters"));
    miManualConvert->setToolTip(QStringLiteral("Asks for the insertion of parameters"));
}

void TfrmMain::BuildAdvancedMenu() {
    suiPopupMenu1 = new QMenu(this);
    suiPopupMenu1->setObjectName(QStringLiteral("suiPopupMenu1"));
    auto addItem = [this](const char* name, const char* caption, void (TfrmMain::*handler)()) {
        QAction* item = suiPopupMenu1->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    auto addSeparator = [this](const char* name) {
        suiPopupMenu1->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    addItem("Homepage1", "&Home Page", &TfrmMain::Homepage1Click);
    addSeparator("N1");
    UseanotherFFMpeg1 =
        addItem("UseanotherFFMpeg1", "&Use another FFmpeg", &TfrmMain::UseanotherFFMpeg1Click);
    // The check mark shows that a chosen FFmpeg is in use; only the handlers set it.
    UseanotherFFMpeg1->setCheckable(true);
    BuildJobsMenu(suiPopupMenu1);
    BuildWhenDoneMenu(suiPopupMenu1);
    addSeparator("N3");
    addItem("Donate1", "&Donate", &TfrmMain::Donate1Click);
    addSeparator("N2");
    addItem("About1", "&About...", &TfrmMain::About1Click);
}

void TfrmMain::BuildJobsMenu(QMenu* menu) {
    QMenu* sub = menu->addMenu(QStringLiteral("Files at &once"));
    sub->setObjectName(QStringLiteral("miJobs"));
    sub->menuAction()->setObjectName(QStringLiteral("Jobs1"));
    auto* group = new QActionGroup(sub);
    const struct {
        const char* name;
        const char* caption;
        int value;
    } choices[] = {{"Jobs1File", "&One at a time", 1},
                   {"Jobs2Files", "&2 at once", 2},
                   {"Jobs4Files", "&4 at once", 4},
                   {"JobsAllCores", "&All cores", kJobsAllCores}};
    for (const auto& choice : choices) {
        QAction* item = sub->addAction(QString::fromLatin1(choice.caption));
        item->setObjectName(QString::fromLatin1(choice.name));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, value = choice.value] { jobs = value; });
    }
    // The radio mark follows the setting whenever the menu opens.
    connect(sub, &QMenu::aboutToShow, this, [this, sub] {
        const QList<QAction*> items = sub->actions();
        const int values[] = {1, 2, 4, kJobsAllCores};
        for (int i = 0; i < items.size() && i < 4; ++i)
            items[i]->setChecked(values[i] == jobs);
    });
}

void TfrmMain::BuildWhenDoneMenu(QMenu* menu) {
    menu->addSeparator()->setObjectName(QStringLiteral("N4"));
    QMenu* sub = menu->addMenu(QStringLiteral("When the batch ends"));
    sub->setObjectName(QStringLiteral("pmWhenDone"));
    sub->menuAction()->setObjectName(QStringLiteral("miWhenDone"));
    auto* group = new QActionGroup(sub);
    group->setExclusive(true);
    using platform::PowerAction;
    for (const auto& [name, caption, action] :
         {std::tuple{"miDoNothing", "Do nothing", PowerAction::None},
          std::tuple{"miSuspend", "Suspend", PowerAction::Suspend},
          std::tuple{"miPowerOff", "Power off", PowerAction::PowerOff}}) {
        QAction* item = sub->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        item->setChecked(action == whenDone);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, action = action] { whenDone = action; });
    }
}

TfrmWhenDone* TfrmMain::WhenDoneCountdown() const {
    return countdown.data();
}

void TfrmMain::StartWhenDone() {
    // A batch that began meanwhile (files handed over at the end) decides by its own end.
    if (closed || whenDone == platform::PowerAction::None || countdown ||
        frmConvertRunning != nullptr)
        return;
    const platform::PowerAction action = whenDone;
    countdown = new TfrmWhenDone(this, action, whenDoneSeconds);
    countdown->setAttribute(Qt::WA_DeleteOnClose);
    // In front of everything, the end message included, which waits behind it.
    countdown->setWindowModality(Qt::ApplicationModal);
    connect(countdown, &QDialog::finished, this, [this, action](int result) {
        if (result != QDialog::Accepted)
            return;
        platform::RequestPowerAction(action, this, [this, action](const QString& error) {
            if (error.isEmpty() || closed)
                return;
            ShowAppMessage(this,
                           (action == platform::PowerAction::Suspend
                                ? QStringLiteral("The computer could not be suspended.")
                                : QStringLiteral("The computer could not be powered off.")) +
                               QLatin1Char('\n') + error,
                           platform::MessageIcon::Error);
        });
    });
    countdown->show();
}

void TfrmMain::FormCreate() {
    setWindowTitle(ToQt(strings::kAppTitle));
    convertProcess = std::make_unique<TConvertProcess>();
    convertProcess->ConfirmOverwrite = AskOverwrite;
    LoadOrSaveSettings(*this, true);
    sameInputDir.clear();
    lastInputDir.clear();
    RefreshExtLabel();
}

void TfrmMain::FormShow() {
    ui->eOutputFolder->setText(PathToQt(outputDir));
    ui->imgTitle->setGeometry(0, 0, width(), 50);
    ui->lUpdate->move(width() - ui->lUpdate->width() - 10, ui->lUpdate->y());
    ui->iUpdate->move(ui->lUpdate->x() - 20, ui->iUpdate->y());
    // Every profile item, and only those, runs TypeMenuClick; wired once, however often shown.
    if (!profileItemsWired) {
        profileItemsWired = true;
        for (QAction* top : pmType->actions()) {
            if (QMenu* sub = top->menu()) {
                for (QAction* item : sub->actions())
                    connect(item, &QAction::triggered, this, [this, item] { TypeMenuClick(item); });
            }
        }
    }
}

void TfrmMain::FormClose() {
    // The window closes in any case. A save that failed (a read-only or full disk, a settings
    // file that is no file) says so on standard error, where the desktop's journal keeps it; no
    // box holds up the closing.
    try {
        LoadOrSaveSettings(*this, false);
    } catch (const Exception& error) {
        qWarning("%s", error.what());
    }
    convertProcess.reset();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FirstShow(event, shown)) {
        if (const QScreen* where = screen())
            move(where->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    if (!event->spontaneous())
        FormShow();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!closed) {
        closed = true;
        FormClose();
    }
    event->accept();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        if (pressed == aTotal->shortcut() || pressed == Action1->shortcut()) {
            // Left unaccepted, the key goes on to the form's shortcut wherever the focus is.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::string TfrmMain::OutputFolderText() const {
    return PathFromQt(ui->eOutputFolder->text());
}

std::string TfrmMain::ProfileText() const {
    return FromQt(ui->fpType->text());
}

void TfrmMain::SetProfileText(const std::string& text) {
    ui->fpType->setText(ToQt(text));
    ui->fpType->setToolTip(ToQt(text));
    RefreshExtLabel();
}

bool TfrmMain::SameInput() const {
    return ui->cbSameInput->isChecked();
}

void TfrmMain::SetSameInput(bool checked) {
    ui->cbSameInput->setChecked(checked);
}

std::string TfrmMain::GetProfileParams() const {
    return kestrine::GetProfileParams(ProfileText());
}

std::string TfrmMain::GetProfileExt() const {
    return kestrine::GetProfileExt(ProfileText());
}

void TfrmMain::RefreshExtLabel() {
    ui->lExtName->setText(ToQt(ProfileExtLabel(ProfileText())));
    ui->lExtName->adjustSize();
}

QPoint TfrmMain::ProfileMenuPoint() const {
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int x = ui->fpType->x() + ui->fpType->width() / 5 + origin.x();
    const int y = origin.y() / 2; // half the client area's screen top, as the menu always did
    return {x, y};
}

void TfrmMain::fpTypeClick() {
    const QPoint at = ProfileMenuPoint();
    pmType->popup(QPoint(at.x() - pmType->sizeHint().width() / 2, at.y()));
}

void TfrmMain::TypeMenuClick(QAction* item) {
    SetProfileText(ProfileTextFromMenuCaption(FromQt(item->text())));
}

void TfrmMain::cbSameInputClick() {
    ui->eOutputFolder->setEnabled(!ui->cbSameInput->isChecked());
}

void TfrmMain::miManualConvertClick() {
    TfrmManualConvert frmManualConvert(ProfileText(), this);
    if (frmManualConvert.exec() == QDialog::Accepted)
        SetProfileText(frmManualConvert.ProfileText());
}

void TfrmMain::iAboutClick() {
    UseanotherFFMpeg1->setChecked(!useDefaultFFmpeg);
    // The menu's top-left corner at the pointer, whichever opener ran, the shortcut included.
    suiPopupMenu1->popup(QCursor::pos());
}

void TfrmMain::Homepage1Click() {
    platform::OpenUrl(ToQt(strings::kHomePageUrl));
}

void TfrmMain::Donate1Click() {
    platform::OpenUrl(ToQt(strings::kDonatePageUrl));
}

void TfrmMain::lTitleClick() {
    platform::OpenUrl(ToQt(strings::kMakerPageUrl));
}

void TfrmMain::About1Click() {
    TfrmAbout frmAbout(this);
    frmAbout.exec();
}

void TfrmMain::UseanotherFFMpeg1Click() {
    TfrmUseFFmpeg frmUseFFmpeg(this);
    frmUseFFmpeg.SetPath(PathToQt(anotherFFmpegPath));
    frmUseFFmpeg.SetNotUseAnother(useDefaultFFmpeg);
    if (frmUseFFmpeg.exec() == QDialog::Accepted) {
        anotherFFmpegPath = PathFromQt(frmUseFFmpeg.Path());
        useDefaultFFmpeg = frmUseFFmpeg.NotUseAnother();
    }
    // Choosing the item has already flipped its mark; it follows the field whatever the result.
    UseanotherFFMpeg1->setChecked(!useDefaultFFmpeg);
}

namespace {

// Sets a flag for the life of a scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = before_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

// Paths as the batch takes them: a folder gives the regular files directly in it, sorted by
// name; anything else stays as it is (a missing file fails in the batch with its reason).
std::vector<std::string> ExpandFolders(const std::vector<std::string>& paths) {
    std::vector<std::string> files;
    for (const std::string& path : paths) {
        std::error_code error;
        if (!std::filesystem::is_directory(path, error)) {
            files.push_back(path);
            continue;
        }
        std::vector<std::string> inside;
        for (std::filesystem::directory_iterator it(path, error), end; !error && it != end;
             it.increment(error)) {
            std::error_code kind;
            if (it->is_regular_file(kind))
                inside.push_back(it->path().string());
        }
        std::sort(inside.begin(), inside.end(), [](const std::string& a, const std::string& b) {
            return ExtractFileName(a) < ExtractFileName(b);
        });
        files.insert(files.end(), inside.begin(), inside.end());
    }
    return files;
}

} // namespace

bool TfrmMain::ConvertChecks() {
    if (!convertProcess)
        return false;
    if (!SameInput()) {
        outputDir = OutputFolderText();
        if (!DirectoryExists(outputDir)) {
            const QString question = PathToQt(outputDir) + ToQt(",") +
                                     ToQt(strings::kOutputDirMissing) + QLatin1Char('\n') +
                                     ToQt(strings::kCreateDirQuestion);
            if (ShowAppMessage(this, question, platform::MessageIcon::Information,
                               platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
                return false;
            if (!ForceDirectories(outputDir))
                return false;
        }
    }
    if (ProfileText().empty()) {
        ShowAppMessage(this, ToQt(strings::kChooseFormat), platform::MessageIcon::Information);
        return false;
    }
    if (!useDefaultFFmpeg && !platform::FileExists(anotherFFmpegPath)) {
        ShowAppMessage(this,
                       PathToQt(anotherFFmpegPath) + ToQt(". ") + ToQt(strings::kFFmpegMissing),
                       platform::MessageIcon::Information);
        return false;
    }
    return true;
}

void TfrmMain::RunBatch(std::vector<std::string> files) {
    const std::string folder = IncludeTrailingPathDelimiter(ExtractFilePath(files.front()));
    if (SameInput())
        sameInputDir = folder;
    lastInputDir = folder;

    // The computer stays awake while the batch runs.
    platform::SleepInhibitor awake;
    awake.Acquire(ToQt(BatchWhy(files.size())));
    TfrmConvert frmConvert(this, *this, *convertProcess, std::move(files), JobsToRun(jobs));
    frmConvert.Ext = GetProfileExt();
    frmConvert.Params = GetProfileParams();
    frmConvert.FFmpegPath = anotherFFmpegPath;
    frmConvert.UseDefaultFFmpeg = useDefaultFFmpeg;
    {
        struct Running {
            TfrmConvert*& slot;
            ~Running() { slot = nullptr; }
        } running{frmConvertRunning};
        frmConvertRunning = &frmConvert;
        frmConvert.exec();
    }
    awake.Release();
    // A batch that ended by itself, not by "Stop" or a close: the countdown starts now, in
    // front of the end message below, so that an unattended batch does suspend or power off.
    if (frmConvert.EndedByItself() && whenDone != platform::PowerAction::None)
        QTimer::singleShot(0, this, &TfrmMain::StartWhenDone);
    // One word to the desktop when the user was elsewhere; the action opens the outputs' folder.
    if (frmConvert.EndedInBackground())
        notifier->Notify(ToQt(strings::kAppTitle), ToQt(frmConvert.Queue().Summary()),
                         PathToQt(SameInput() ? sameInputDir : outputDir));
    // The names in the message, and why each failed under "Show Details...". "Retry" converts
    // again the files whose reason may have passed.
    if (!frmConvert.FailedList().empty()) {
        std::vector<std::string> retry = frmConvert.Queue().RetryFiles();
        if (ShowAppMessage(
                this, PathToQt(FailedMessage(frmConvert.FailedList())),
                platform::MessageIcon::Information,
                retry.empty() ? platform::MessageButtons::Ok : platform::MessageButtons::OkRetry,
                PathToQt(frmConvert.Queue().FailedDetails())) == platform::MessageAnswer::Retry)
            ConvertFiles(std::move(retry));
    }
}

void TfrmMain::bConvertClick() {
    // Whatever fails in here ends the click, with its reason in the error box.
    ShowingFailures([this] {
        const FlagScope flow(inConvertFlow);
        if (!ConvertChecks())
            return;

        if (DirectoryExists(lastInputDir))
            openDialogFolder = PathToQt(lastInputDir);
        platform::OpenFilesRequest request;
        request.owner = this;
        request.title = QStringLiteral("Select one or more video files");
        request.startFolder = openDialogFolder;
        request.filter = QStringLiteral("All files (*)");
        request.multiple = true;
        const QStringList picked = platform::GetOpenFileNames(request);
        if (picked.isEmpty())
            return;
        std::vector<std::string> files;
        files.reserve(static_cast<std::size_t>(picked.size()));
        for (const QString& path : picked)
            files.push_back(PathFromQt(path));
        RunBatch(std::move(files));
    });
}

void TfrmMain::ConvertFiles(std::vector<std::string> paths) {
    std::vector<std::string> files = ExpandFolders(paths);
    if (files.empty() || closed)
        return;
    if (frmConvertRunning != nullptr && frmConvertRunning->AddFiles(files))
        return;
    pendingFiles.insert(pendingFiles.end(), std::make_move_iterator(files.begin()),
                        std::make_move_iterator(files.end()));
    if (!pendingTimer->isActive())
        pendingTimer->start(0);
}

bool TfrmMain::Busy() const {
    return inConvertFlow || frmConvertRunning != nullptr ||
           QApplication::activeModalWidget() != nullptr ||
           QApplication::activePopupWidget() != nullptr;
}

void TfrmMain::StartPending() {
    if (pendingFiles.empty() || closed)
        return;
    if (Busy()) {
        // Checked again shortly: no signal tells when the last modal window has gone.
        pendingTimer->start(kPendingRetryMs);
        return;
    }
    std::vector<std::string> files = std::move(pendingFiles);
    pendingFiles.clear();
    // As "Convert...": whatever fails in here ends the start, with its reason in the error box.
    ShowingFailures([this, &files] {
        const FlagScope flow(inConvertFlow);
        if (ConvertChecks())
            RunBatch(std::move(files));
    });
    // Files that came while the checks' boxes or the end message were up.
    if (!pendingFiles.empty() && !pendingTimer->isActive())
        pendingTimer->start(0);
}

std::vector<std::string> TfrmMain::DroppedFiles(const QMimeData& data) {
    std::vector<std::string> files;
    if (!data.hasUrls())
        return files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        const QString host = url.host();
        if (!host.isEmpty() && host != QStringLiteral("localhost"))
            continue;
        // The path's bytes as they are on disk, also where they are not UTF-8.
        const QByteArray path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (path.startsWith('/'))
            files.emplace_back(path.constData(), static_cast<std::size_t>(path.size()));
    }
    return files;
}

bool TfrmMain::TakesDrops() const {
    return !closed && !Busy();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (TakesDrops() && !DroppedFiles(*event->mimeData()).empty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (TakesDrops())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    std::vector<std::string> files = DroppedFiles(*event->mimeData());
    if (!TakesDrops() || files.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Started from the event loop: the drag source waits for this handler to return.
    ConvertFiles(std::move(files));
}

void TfrmMain::bBrowserClick() {
    std::string folder = OutputFolderText();
    if (!DirectoryExists(folder))
        folder.clear();
    if (!BrowseForFolder(std::string(strings::kSelectOutputDir), std::string(), folder))
        return;
    ui->eOutputFolder->setText(PathToQt(folder));
    outputDir = OutputFolderText();
}

void TfrmMain::bShowFilesClick() {
    if (SameInput() && !sameInputDir.empty())
        outputDir = sameInputDir;
    else
        outputDir = OutputFolderText();
    if (DirectoryExists(outputDir)) {
        platform::OpenFolder(PathToQt(outputDir));
        return;
    }
    ShowAppMessage(this, PathToQt(outputDir) + ToQt(",") + ToQt(strings::kOutputDirMissing),
                   platform::MessageIcon::Error);
}

void TfrmMain::bExitClick() {
    close();
}

void TfrmMain::WMShowInstance() {
    if (!isVisible())
        show();
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr || front == this || !front->isVisible() || !front->isEnabled())
        front = this;
    if (front->isMinimized())
        front->showNormal();
    front->raise();
    front->activateWindow();
}

} // namespace kestrine
