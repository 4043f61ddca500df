#pragma once

// The forms' common dress: the font, the style sheet and the pictures, all from the program's
// embedded resources.

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QShowEvent;

class QWidget;

namespace kestrine {

// The forms' font: the system's sans-serif at 8 points, in its narrower cut where there is one,
// so the texts keep to the places the forms give them.
QFont FormFont();

// The style sheet of every form (Kestrine.qss).
QString FormStyleSheet();

// Gives a form its font and style sheet; its children inherit both. A dialog is also placed,
// each time it is shown, by CentredGeometry.
void DressForm(QWidget* form);

// Where a dialog's client area goes: its centre on the centre of its owner window's client area
// (of the screen when it has no visible owner), moved as little as it takes to lie on the screen.
QRect CentredGeometry(const QWidget& dialog);

// One of the embedded pictures (":/images/<name>.svg") drawn at the given size, sharp on the
// screen the program runs on.
QPixmap Picture(const QString& name, QSize size);

// True only for the first time the program itself shows the form (a show by the window system,
// after the form was minimised, does not count); shown remembers it. Where a form does its work
// once, when it first appears.
bool FirstShow(const QShowEvent* event, bool& shown);

} // namespace kestrine
