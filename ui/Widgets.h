#pragma once

// The small widgets the forms are made of beyond Qt's own: a clickable label, the flat profile
// panel, the picture that swaps under the mouse and a label that elides its text. They are
// dressed by the style sheet; ui/Accessible.h tells screen readers what they are.

#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

class QCheckBox;
class QDialog;
class QGroupBox;
class QKeyEvent;
class QPoint;

namespace kestrine {

// A label that reports a click of the left button released over it, and, while it has the
// focus (when its focus policy lets it take one), a press of the space bar or Enter. It then
// draws a dotted frame in its text colour. It reads as a link, or, when it opens a menu, as a
// menu button whose child is that menu (Qt leaves pop-up menus out of the windows a screen
// reader can walk to).
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(QWidget* parent = nullptr);

    // The menu its click opens (the click's handler opens it), or null.
    QMenu* Menu() const { return menu_; }
    void SetMenu(QMenu* menu) { menu_ = menu; }
    // Whether the last click came from the keyboard (or a screen reader), which has no pointer
    // position a menu could open at.
    bool ClickedByKey() const { return clickedByKey_; }
    // Clicks it as its keys do: what a screen reader's press action runs.
    void KeyClick();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The keys that click it while it has the focus: the space bar and the Enter keys.
    virtual bool IsClickKey(const QKeyEvent& key) const;

private:
    bool pressed_ = false;
    QPointer<QMenu> menu_;
    bool clickedByKey_ = false;
};

// A flat panel that shows one line of text in a thin frame and reports clicks: the profile
// chooser. It reads as a combo box named by its buddy label, whose value is its text; besides
// the space bar and Enter, Alt+Down, Alt+Up and F4 open its list, as they open a combo box's.
class TFlatPanel : public TClickLabel {
    Q_OBJECT
public:
    explicit TFlatPanel(QWidget* parent = nullptr);

    // Shows text, with text as the hint, and tells a screen reader that the value changed.
    void SetValue(const QString& text);

protected:
    bool IsClickKey(const QKeyEvent& key) const override;
    // Its focus is its frame's colour (style sheet), not the dotted frame of the click labels.
    void paintEvent(QPaintEvent* event) override;
};

// A picture that shows FocusedPicture while the mouse is over it and NoFocusedPicture after the
// mouse has left, both only while it is enabled. While a mouse button is held down on it, it sits
// 2 pixels right and 2 pixels down, so it looks pressed.
class TShiftImage : public TClickLabel {
    Q_OBJECT
public:
    explicit TShiftImage(QWidget* parent = nullptr);

    void SetPictures(const QPixmap& noFocused, const QPixmap& focused);
    bool IsShifted() const { return shifted_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Shift(bool down);

    QPixmap focusedPicture_;
    QPixmap noFocusedPicture_;
    bool shifted_ = false;
};

// A one-line label that shows as much of its text as its width holds, the cut marked by an
// ellipsis in the middle so that the end of a file name and its extension stay in view. Its text,
// and so its tooltip and what a screen reader reads, stay whole.
class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    // The text as it is drawn.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The width a group box needs to show its whole caption, in its font and style, with as much of
// its frame line after the caption as before it.
int CaptionBoxWidth(const QGroupBox* box);

// Opens a menu at a screen point as a menu opened by its key opens: its first item selected, its
// submenus closed, so that the arrow keys go on from there and a screen reader reads an item.
void PopupFromKeyboard(QMenu* menu, const QPoint& at);

// Makes the Enter keys toggle the check box while it has the focus, as the space bar does.
void EnterTogglesCheckBox(QCheckBox* box);

// For a dialog that has neither a default nor a cancel button: Escape does not close it, and
// Enter presses the button that has the focus and no other.
void WithoutDefaultOrCancelButton(QDialog* dialog);

} // namespace kestrine
