#include "ui/Main.h"

#include "base/Exception.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "batch/BatchTexts.h"
#include "engine/ConvertProcess.h"
#include "platform/DesktopNotify.h"
#include "platform/FileInUse.h"
#include "profiles/Catalogue.h"
#include "profiles/ProfileLookup.h"
#include "ui/About.h"
#include "ui/ConvertHint.h"
#include "ui/Global.h"
#include "ui/ManualConvert.h"
#include "ui/Messages.h"
#include "ui/SettingsStore.h"
#include "ui/StopOnSignal.h"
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
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <initializer_list>
#include <tuple>

namespace kestrine {

namespace {

constexpr int kClientWidth = 405;
constexpr int kClientHeight = 284;

} // namespace

TfrmMain::TfrmMain(QWidget* parent, TConvertHooks engineHooks)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmMain>()), batch_(std::move(engineHooks)) {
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

    aTotal = new QAction(tr("Popup Profile Menu"), this);
    aTotal->setObjectName(QStringLiteral("aTotal"));
    aTotal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addAction(aTotal);
    // The Advanced menu's shortcut.
    Action1 = new QAction(tr("Advanced"), this);
    Action1->setObjectName(QStringLiteral("Action1"));
    Action1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    addAction(Action1);

    connect(ui->fpType, &TFlatPanel::clicked, this, &TfrmMain::fpTypeClick);
    connect(ui->suiArrowButton3, &QToolButton::clicked, this, &TfrmMain::fpTypeClick);
    connect(aTotal, &QAction::triggered, this, &TfrmMain::fpTypeClick);
    connect(ui->cbSameInput, &QCheckBox::toggled, this, &TfrmMain::cbSameInputClick);
    // A folder typed in is kept once it names an existing folder, as at the close.
    connect(ui->eOutputFolder, &QLineEdit::editingFinished, this, [this] {
        if (const std::string text = OutputFolderText();
            DirectoryExists(text) && text != outputDir_) {
            outputDir_ = text;
            SettingsChanged();
        }
    });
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
    ui->fpType->SetMenu(pmType);
    ui->WlmShiftImage1->SetMenu(suiPopupMenu1);
    ui->lbEAddress->SetMenu(suiPopupMenu1);
    // The program's main choice has the focus first; Tab goes on in the order the eye does.
    ui->fpType->setFocus();
    setAcceptDrops(true);
    notifier_ = new platform::DesktopNotifier(this);
    ConnectBatch();
    // Files that came while a menu was open start once it has closed.
    connect(pmType, &QMenu::aboutToHide, this, &TfrmMain::StartPendingLater);
    connect(suiPopupMenu1, &QMenu::aboutToHide, this, &TfrmMain::StartPendingLater);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    FormCreate();
}

TfrmMain::~TfrmMain() {
    // A batch still under way ends without this window reacting; the windows that show it go
    // before the controller does.
    batch_.disconnect(this);
    batch_.Stop();
    delete countdown_.data();
    delete frmConvert_.data();
}

void TfrmMain::BuildProfileMenu() {
    pmType = new QMenu(this);
    pmType->setObjectName(QStringLiteral("pmType"));
    pmType->setAccessibleName(tr("Profile list"));
    // The menu speaks the user's language; each profile item holds the English caption, the
    // profile text, as its data.
    for (std::string_view category : CatalogueCategories()) {
        QMenu* sub = pmType->addMenu(CatalogueText(category));
        sub->setAccessibleName(sub->title());
        for (const Profile& row : Catalogue()) {
            if (row.category == category)
                sub->addAction(CatalogueText(row.caption))->setData(ToQt(row.caption));
        }
    }
    pmType->addSeparator();
    miManualConvert = pmType->addAction(tr("Manual conversion"));
    miManualConvert->setObjectName(QStringLiteral("miManualConvert"));
    miManualConvert->setStatusTip(tr("Asks for the insertion of parameters"));
    miManualConvert->setToolTip(miManualConvert->statusTip());
}

void TfrmMain::BuildAdvancedMenu() {
    suiPopupMenu1 = new QMenu(this);
    suiPopupMenu1->setObjectName(QStringLiteral("suiPopupMenu1"));
    suiPopupMenu1->setAccessibleName(tr("Advanced"));
    auto addItem = [this](const char* name, const QString& caption, void (TfrmMain::*handler)()) {
        QAction* item = suiPopupMenu1->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    auto addSeparator = [this](const char* name) {
        suiPopupMenu1->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    miConvertFolder = suiPopupMenu1->addAction(tr("Convert a &folder..."));
    miConvertFolder->setObjectName(QStringLiteral("miConvertFolder"));
    connect(miConvertFolder, &QAction::triggered, this, &TfrmMain::miConvertFolderClick);
    addSeparator("N5");
    addItem("Homepage1", tr("&Home Page"), &TfrmMain::Homepage1Click);
    addSeparator("N1");
    UseanotherFFMpeg1 =
        addItem("UseanotherFFMpeg1", tr("&Use another FFmpeg"), &TfrmMain::UseanotherFFMpeg1Click);
    // The check mark shows that a chosen FFmpeg is in use; only the handlers set it.
    UseanotherFFMpeg1->setCheckable(true);
    BuildJobsMenu(suiPopupMenu1);
    BuildWhenDoneMenu(suiPopupMenu1);
    addSeparator("N3");
    addItem("Donate1", tr("&Donate"), &TfrmMain::Donate1Click);
    addSeparator("N2");
    addItem("About1", tr("&About..."), &TfrmMain::About1Click);
}

void TfrmMain::BuildJobsMenu(QMenu* menu) {
    QMenu* sub = menu->addMenu(tr("Files at &once"));
    sub->setObjectName(QStringLiteral("miJobs"));
    sub->setAccessibleName(tr("Files at once"));
    sub->menuAction()->setObjectName(QStringLiteral("Jobs1"));
    auto* group = new QActionGroup(sub);
    const struct {
        const char* name;
        const char* caption;
        int value;
    } choices[] = {{"Jobs1File", QT_TR_NOOP("&One at a time"), 1},
                   {"Jobs2Files", QT_TR_NOOP("&2 at once"), 2},
                   {"Jobs4Files", QT_TR_NOOP("&4 at once"), 4},
                   {"JobsAllCores", QT_TR_NOOP("&All cores"), kJobsAllCores}};
    for (const auto& choice : choices) {
        QAction* item = sub->addAction(tr(choice.caption));
        item->setObjectName(QString::fromLatin1(choice.name));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, value = choice.value] {
            jobs_ = value;
            SettingsChanged();
        });
    }
    // The radio mark follows the setting whenever the menu opens.
    connect(sub, &QMenu::aboutToShow, this, [this, sub] {
        const QList<QAction*> items = sub->actions();
        const int values[] = {1, 2, 4, kJobsAllCores};
        for (int i = 0; i < items.size() && i < 4; ++i)
            items[i]->setChecked(values[i] == jobs_);
    });
}

void TfrmMain::BuildWhenDoneMenu(QMenu* menu) {
    menu->addSeparator()->setObjectName(QStringLiteral("N4"));
    QMenu* sub = menu->addMenu(tr("When the batch ends"));
    sub->setObjectName(QStringLiteral("pmWhenDone"));
    sub->setAccessibleName(sub->title());
    sub->menuAction()->setObjectName(QStringLiteral("miWhenDone"));
    auto* group = new QActionGroup(sub);
    group->setExclusive(true);
    using platform::PowerAction;
    for (const auto& [name, caption, action] :
         {std::tuple{"miDoNothing", QT_TR_NOOP("Do nothing"), PowerAction::None},
          std::tuple{"miSuspend", QT_TR_NOOP("Suspend"), PowerAction::Suspend},
          std::tuple{"miPowerOff", QT_TR_NOOP("Power off"), PowerAction::PowerOff}}) {
        QAction* item = sub->addAction(tr(caption));
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        item->setChecked(action == batch_.WhenDone());
        group->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, action = action] { batch_.SetWhenDone(action); });
    }
}

void TfrmMain::FormCreate() {
    setWindowTitle(ToQt(TableText(strings::kAppTitle)));
    TSettings stored;
    LoadOrSaveSettings(stored, true);
    ShowSettings(stored);
    sameInputDir_.clear();
    lastInputDir_.clear();
    RefreshExtLabel();
    settingsLoaded_ = true;
}

void TfrmMain::SettingsChanged() {
    // Written at once as well as at the close, so that a crash or a power cut never takes the
    // choice back; a write that fails says so on standard error, as at the close.
    if (!settingsLoaded_ || closed_)
        return;
    try {
        TSettings settings = Settings();
        LoadOrSaveSettings(settings, false);
    } catch (const Exception& error) {
        qWarning("%s", error.what());
    }
}

void TfrmMain::FormShow() {
    ui->eOutputFolder->setText(PathToQt(outputDir_));
    ui->imgTitle->setGeometry(0, 0, width(), 50);
    ui->lUpdate->move(width() - ui->lUpdate->width() - 10, ui->lUpdate->y());
    ui->iUpdate->move(ui->lUpdate->x() - 20, ui->iUpdate->y());
    // Every profile item, and only those, runs TypeMenuClick; wired once, however often shown.
    if (!profileItemsWired_) {
        profileItemsWired_ = true;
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
    // The folder in the edit is kept when it names an existing folder.
    if (const std::string text = OutputFolderText(); DirectoryExists(text))
        outputDir_ = text;
    try {
        TSettings settings = Settings();
        LoadOrSaveSettings(settings, false);
    } catch (const Exception& error) {
        qWarning("%s", error.what());
    }
    // Closed by a logout, the batch is offered again at the next start.
    if (SessionEnding())
        InterruptBatch();
    else
        StopBatch();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FirstShow(event, shown_)) {
        if (const QScreen* where = screen())
            move(where->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    if (!event->spontaneous())
        FormShow();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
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

TSettings TfrmMain::Settings() const {
    return {.OutputDir = outputDir_,
            .ProfileText = ProfileText(),
            .SameInput = SameInput(),
            .AnotherFFmpegPath = anotherFFmpegPath_,
            .UseDefaultFFmpeg = useDefaultFFmpeg_,
            .Jobs = jobs_};
}

void TfrmMain::ShowSettings(const TSettings& settings) {
    outputDir_ = settings.OutputDir;
    SetProfileText(settings.ProfileText);
    SetSameInput(settings.SameInput);
    anotherFFmpegPath_ = settings.AnotherFFmpegPath;
    useDefaultFFmpeg_ = settings.UseDefaultFFmpeg;
    jobs_ = settings.Jobs;
}

std::string TfrmMain::OutputFolderText() const {
    return PathFromQt(ui->eOutputFolder->text());
}

std::string TfrmMain::ProfileText() const {
    return profileText_;
}

void TfrmMain::SetProfileText(const std::string& text) {
    profileText_ = text;
    ui->fpType->SetValue(ProfileShown(text));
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
    const QPoint place(at.x() - pmType->sizeHint().width() / 2, at.y());
    // Opened from the keyboard, the list starts on its first item, as a menu opened by its key
    // does: the arrow keys move from there and a screen reader reads where the user is.
    if (sender() == aTotal || (sender() == ui->fpType && ui->fpType->ClickedByKey()))
        PopupFromKeyboard(pmType, place);
    else
        pmType->popup(place);
}

void TfrmMain::TypeMenuClick(QAction* item) {
    // The caption, its first "&" dropped (a desktop may have put one in for a shortcut). An item
    // of the catalogue shows it in the user's language and holds it in English: the English
    // caption is the profile text, in every language.
    const std::string shown = ProfileTextFromMenuCaption(FromQt(item->text()));
    const QString english = item->data().toString();
    const bool catalogue = !english.isEmpty() && ToQt(shown) == CatalogueText(FromQt(english));
    SetProfileText(catalogue ? FromQt(english) : shown);
    SettingsChanged();
}

void TfrmMain::cbSameInputClick() {
    ui->eOutputFolder->setEnabled(!ui->cbSameInput->isChecked());
    SettingsChanged();
}

void TfrmMain::miManualConvertClick() {
    TfrmManualConvert frmManualConvert(ProfileText(), this);
    if (frmManualConvert.exec() == QDialog::Accepted) {
        SetProfileText(frmManualConvert.ProfileText());
        SettingsChanged();
    }
}

void TfrmMain::iAboutClick() {
    UseanotherFFMpeg1->setChecked(!useDefaultFFmpeg_);
    // The menu's top-left corner at the pointer, whichever opener ran, the shortcut included;
    // an opener pressed from the keyboard has no pointer on it, and the menu opens under it.
    const auto* opener = qobject_cast<const TClickLabel*>(sender());
    if (opener != nullptr && opener->ClickedByKey()) {
        PopupFromKeyboard(suiPopupMenu1, opener->mapToGlobal(QPoint(0, opener->height())));
        return;
    }
    suiPopupMenu1->popup(QCursor::pos());
}

void TfrmMain::Homepage1Click() {
    OpenPageOrSay(this, ToQt(strings::kHomePageUrl));
}

void TfrmMain::Donate1Click() {
    OpenPageOrSay(this, ToQt(strings::kDonatePageUrl));
}

void TfrmMain::lTitleClick() {
    OpenPageOrSay(this, ToQt(strings::kMakerPageUrl));
}

void TfrmMain::About1Click() {
    TfrmAbout frmAbout(this);
    frmAbout.exec();
}

void TfrmMain::UseanotherFFMpeg1Click() {
    TfrmUseFFmpeg frmUseFFmpeg(this);
    frmUseFFmpeg.SetPath(PathToQt(anotherFFmpegPath_));
    frmUseFFmpeg.SetNotUseAnother(useDefaultFFmpeg_);
    if (frmUseFFmpeg.exec() == QDialog::Accepted) {
        anotherFFmpegPath_ = PathFromQt(frmUseFFmpeg.Path());
        useDefaultFFmpeg_ = frmUseFFmpeg.NotUseAnother();
        SettingsChanged();
    }
    // Choosing the item has already flipped its mark; it follows the field whatever the result.
    UseanotherFFMpeg1->setChecked(!useDefaultFFmpeg_);
}

void TfrmMain::bBrowserClick() {
    std::string folder = OutputFolderText();
    if (!DirectoryExists(folder))
        folder.clear();
    if (!BrowseForFolder(TableText(strings::kSelectOutputDir), std::string(), folder))
        return;
    ui->eOutputFolder->setText(PathToQt(folder));
    outputDir_ = OutputFolderText();
    SettingsChanged();
}

void TfrmMain::bShowFilesClick() {
    if (SameInput() && !sameInputDir_.empty())
        outputDir_ = sameInputDir_;
    else
        outputDir_ = OutputFolderText();
    if (DirectoryExists(outputDir_)) {
        OpenFolderOrSay(this, outputDir_);
        return;
    }
    ShowAppMessage(this,
                   PathToQt(outputDir_) + ToQt(",") + ToQt(TableText(strings::kOutputDirMissing)),
                   platform::MessageIcon::Error);
}

void TfrmMain::bExitClick() {
    close();
}

void TfrmMain::WMShowInstance(const platform::LaunchTokens& tokens) {
    if (!isVisible())
        show();
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr || front == this || !front->isVisible() || !front->isEnabled())
        front = this;
    if (front->isMinimized())
        front->showNormal();
    platform::RaiseWindow(front, tokens);
}

} // namespace kestrine
