#pragma once

// Checks that a form shows each of its texts whole, by the metrics of the font it is drawn in:
// the forms have fixed sizes, so a text (a translation above all) that is too long is cut.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// A group box's caption, where the style puts it, ends inside the box with as much frame line
// after it as before it; a label's text fits the label (a word-wrapped one in its height), and
// the label its parent; a check box's, a radio button's or a push button's text fits the button
// with the style's margins around it.
inline void ExpectCaptionsFit(QWidget* form) {
    const auto where = [form](QWidget* widget, const QString& text) {
        return form->objectName().toStdString() + "/" + widget->objectName().toStdString() + ": " +
               text.toStdString();
    };
    for (QGroupBox* box : form->findChildren<QGroupBox*>()) {
        if (box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        const int text = box->fontMetrics().horizontalAdvance(box->title());
        EXPECT_LE(label.left() + text + label.left(), box->width()) << where(box, box->title());
        EXPECT_TRUE(form->rect().contains(QRect(box->mapTo(form, QPoint(0, 0)), box->size())))
            << where(box, box->title());
    }
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || !label->isVisibleTo(form))
            continue;
        QString text = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | Qt::TextShowMnemonic, text);
            EXPECT_LE(needed.height(), room.height()) << where(label, text);
        } else {
            EXPECT_LE(label->fontMetrics().size(Qt::TextShowMnemonic, text).width(), room.width())
                << where(label, text);
        }
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width() - 1)
            << where(label, text);
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || !button->isVisibleTo(form))
            continue;
        if (qobject_cast<QCheckBox*>(button) != nullptr ||
            qobject_cast<QRadioButton*>(button) != nullptr) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << where(button, button->text());
        } else if (qobject_cast<QPushButton*>(button) != nullptr) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            const QSize needed =
                button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
            EXPECT_LE(needed.width(), button->width()) << where(button, button->text());
        }
    }
}

// A menu shows its items whole whatever their length, as long as it fits the screen.
inline void ExpectMenuFits(QMenu* menu) {
    const QRect screen = menu->screen()->availableGeometry();
    EXPECT_LE(menu->sizeHint().width(), screen.width()) << menu->title().toStdString();
    for (QAction* item : menu->actions()) {
        if (QMenu* sub = item->menu())
            ExpectMenuFits(sub);
    }
}
