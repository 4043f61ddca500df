#include "ui/Style.h"

#include "ui/Accessible.h"

#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QWidget>

#include <algorithm>

// The resources live in this static library; nothing would pull them in otherwise.
static void InitKestrineResources() {
    Q_INIT_RESOURCE(resources);
}

namespace kestrine {

namespace {

void EnsureResources() {
    static const bool done = (InitKestrineResources(), true);
    (void)done;
}

// Places a dialog, each time it is shown, with the centre of its client area on the centre of
// its owner's client area (or of the screen when it has none), kept on the screen.
class CentreOnShow : public QObject {
public:
    explicit CentreOnShow(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Show && !event->spontaneous())
            dialog_->setGeometry(CentredGeometry(*dialog_));
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog* dialog_;
};

} // namespace

QRect CentredGeometry(const QWidget& dialog) {
    const QWidget* owner =
        dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    const QScreen* screen = owner != nullptr ? owner->screen() : dialog.screen();
    QRect place(QPoint(0, 0), dialog.size());
    if (owner != nullptr && owner->isVisible())
        place.moveCenter(owner->geometry().center());
    else if (screen != nullptr)
        place.moveCenter(screen->availableGeometry().center());
    if (screen != nullptr) {
        const QRect desk = screen->availableGeometry();
        place.moveLeft(std::max(desk.left(), std::min(place.left(), desk.right() - place.width())));
        place.moveTop(std::max(desk.top(), std::min(place.top(), desk.bottom() - place.height())));
    }
    return place;
}

QFont FormFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QString FormStyleSheet() {
    EnsureResources();
    QFile file(QStringLiteral(":/Kestrine.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void DressForm(QWidget* form) {
    InstallAccessibleFactory();
    form->setFont(FormFont());
    form->setStyleSheet(FormStyleSheet());
    // A dialog's controls are made under its owner's style sheet, before the dialog has its font:
    // they take the toolkit's font then, and keep it. They take the form's, except those that
    // the form's description gives a font of their own.
    for (QWidget* child : form->findChildren<QWidget*>()) {
        if (!child->testAttribute(Qt::WA_SetFont))
            child->setFont(form->font());
    }
    if (auto* dialog = qobject_cast<QDialog*>(form))
        dialog->installEventFilter(new CentreOnShow(dialog));
}

QPixmap Picture(const QString& name, QSize size) {
    EnsureResources();
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/images/%1.svg").arg(name));
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

bool FirstShow(const QShowEvent* event, bool& shown) {
    if (shown || event->spontaneous())
        return false;
    shown = true;
    return true;
}

} // namespace kestrine
