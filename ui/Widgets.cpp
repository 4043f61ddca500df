/*
 * Holds small keyboard and widget helpers shared by the forms. Two event filters, each parented to
 * the object it watches, reshape keys: one makes Enter toggle a check box, and the other keeps a
 * dialog from acting on Enter and Escape itself. TClickLabel turns a left press and release inside
 * it, or a click key, into clicked. TFlatPanel and TShiftImage build on it, adding drop-down keys
 * and a picture that follows the mouse and shifts while pressed. TElidedLabel draws its text cut
 * in the middle to fit.
 */
#include "ui/Widgets.h"

#include "ui/Accessible.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace kestrine {

namespace {

bool IsEnter(const QKeyEvent* key) {
    // Both the main Return key and the keypad Enter count.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Parented to the box, so it is destroyed with it. Enter clicks the box once, and auto-repeats are
// eaten without a click.
class EnterToggle : public QObject {
public:
    explicit EnterToggle(QCheckBox* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Masking the keypad flag lets keypad Enter through, while Shift+Enter or Ctrl+Enter
            // go on to the box as usual.
            if (IsEnter(key) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                if (!key->isAutoRepeat())
                    box_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QCheckBox* box_;
};

// Takes Escape and Enter on their way to the dialog, where QDialog would reject, or press a
// button it made the default of its own accord. Enter presses the button that has the focus.
class NoDialogKeys : public QObject {
public:
    explicit NoDialogKeys(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (IsEnter(key)) {
                auto* button = qobject_cast<QPushButton*>(dialog_->focusWidget());
                if (button != nullptr && button->isEnabled() && !key->isAutoRepeat())
                    button->click();
                // Enter is eaten even when no enabled button has the focus, so the dialog's own
                // default-button handling never runs.
                return true;
            }
            if (key->key() == Qt::Key_Escape)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog* dialog_;
};

} // namespace

// Gives the width the box needs for its caption to fit: the wider of the style's label and the
// measured title, with the label's left inset added on both sides. For example, inset 8, label 60
// and text 72 give 88.
int CaptionBoxWidth(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int text = box->fontMetrics().horizontalAdvance(box->title());
    return label.left() + std::max(label.width(), text) + label.left();
}

void PopupFromKeyboard(QMenu* menu, const QPoint& at) {
    menu->popup(at);
    // QMenu::setActiveAction would open the first item's submenu as well; the key does not.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers the Down key at once, so the first item is highlighted before this
    // returns.
    QCoreApplication::sendEvent(menu, &down);
}

void EnterTogglesCheckBox(QCheckBox* box) {
    box->installEventFilter(new EnterToggle(box));
}

void WithoutDefaultOrCancelButton(QDialog* dialog) {
    dialog->installEventFilter(new NoDialogKeys(dialog));
}

TClickLabel::TClickLabel(QWidget* parent) : QLabel(parent) {
    // Qt keeps the first presentation it made of a widget, and a label's text, set while its form
    // is built, already asks for one.
    InstallAccessibleFactory();
}

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the left button pressed and then released inside the label's rectangle. A
    // release outside still clears pressed_ but emits nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        // clickedByKey_ is false for mouse clicks and true in KeyClick, so it records the source
        // of the latest clicked.
        clickedByKey_ = false;
        emit clicked();
    }
}

bool TClickLabel::IsClickKey(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Space, Enter or Select count, with no modifier other than the keypad flag.
    return modifiers == Qt::NoModifier &&
           (key.key() == Qt::Key_Space || IsEnter(&key) || key.key() == Qt::Key_Select);
}

void TClickLabel::keyPressEvent(QKeyEvent* event) {
    if (IsClickKey(*event)) {
        // Click keys are accepted even when repeating, so a held key never reaches the parent, but
        // only the first press clicks.
        event->accept();
        if (!event->isAutoRepeat())
            KeyClick();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TClickLabel::KeyClick() {
    // A disabled label ignores key clicks.
    if (!isEnabled())
        return;
    clickedByKey_ = true;
    emit clicked();
}

void TClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // The focus is drawn as a dotted one-pixel rectangle in the text colour. It is shrunk by one
    // on the right and bottom so it stays inside the widget.
    QPen pen(palette().color(foregroundRole()), 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TFlatPanel::TFlatPanel(QWidget* parent) : TClickLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_Hover);
}

void TFlatPanel::SetValue(const QString& text) {
    // The text is compared before setText, so the accessibility value-change event goes out only
    // on a real change. The tooltip always shows the full text.
    const bool changed = text != this->text();
    setText(text);
    setToolTip(text);
    if (changed) {
        QAccessibleValueChangeEvent event(this, text);
        QAccessible::updateAccessibility(&event);
    }
}

void TFlatPanel::paintEvent(QPaintEvent* event) {
    // Calls QLabel directly, skipping TClickLabel's focus rectangle.
    QLabel::paintEvent(event);
}

bool TFlatPanel::IsClickKey(const QKeyEvent& key) const {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Alt+Down, Alt+Up and F4, the keys that open a drop-down list, also count as clicks, besides
    // TClickLabel's keys.
    if (modifiers == Qt::AltModifier && (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up))
        return true;
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_F4)
        return true;
    return TClickLabel::IsClickKey(key);
}

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

QString TElidedLabel::ShownText() const {
    // The text is cut in the middle to the contents width on each call, so both ends of a long
    // text stay visible. text() still holds the whole text.
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void TElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    // Draws only the frame and the cut text, not QLabel's own painting, so the full text is never
    // drawn beneath it.
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

TShiftImage::TShiftImage(QWidget* parent) : TClickLabel(parent) {
    setAlignment(Qt::AlignCenter);
}

void TShiftImage::SetPictures(const QPixmap& noFocused, const QPixmap& focused) {
    noFocusedPicture_ = noFocused;
    focusedPicture_ = focused;
    // The picture shown matches the current hover state at once, not at the next enter or leave.
    setPixmap(underMouse() && isEnabled() ? focusedPicture_ : noFocusedPicture_);
}

void TShiftImage::enterEvent(QEnterEvent* event) {
    // A null picture leaves the one already shown.
    if (isEnabled() && !focusedPicture_.isNull())
        setPixmap(focusedPicture_);
    TClickLabel::enterEvent(event);
}

void TShiftImage::leaveEvent(QEvent* event) {
    if (isEnabled() && !noFocusedPicture_.isNull())
        setPixmap(noFocusedPicture_);
    TClickLabel::leaveEvent(event);
}

void TShiftImage::mousePressEvent(QMouseEvent* event) {
    // Any mouse button shifts the picture down and right.
    Shift(true);
    TClickLabel::mousePressEvent(event);
}

void TShiftImage::mouseReleaseEvent(QMouseEvent* event) {
    // Back in place once the last held button is let go.
    if (event->buttons() == Qt::NoButton)
        Shift(false);
    TClickLabel::mouseReleaseEvent(event);
}

void TShiftImage::Shift(bool down) {
    // The guard keeps the picture from moving twice: a second press while shifted moves nothing,
    // and the release moves it back by exactly the two pixels.
    if (shifted_ == down)
        return;
    shifted_ = down;
    const int step = down ? 2 : -2;
    move(x() + step, y() + step);
}

} // namespace kestrine
