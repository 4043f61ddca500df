#include "ui/Accessible.h"

#include "ui/Widgets.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace kestrine {

namespace {

// A caption without its accelerator marks: "&&" is a plain "&".
QString WithoutMnemonic(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

// A click label or the hover picture: a link, or a menu button when it opens a menu, which is
// then its one child. Its name is its accessible name, else its text; its description its
// accessible description, else its hint.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(TClickLabel* label, QAccessible::Role role = QAccessible::Link)
        : QAccessibleWidget(label, role) {}

    QAccessible::Role role() const override {
        return Label()->Menu() != nullptr ? QAccessible::ButtonMenu : QAccessible::Link;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Label()->Menu() != nullptr)
            state.hasPopup = true;
        else
            state.linked = true;
        return state;
    }

    // Its menu, shown or not, is where a screen reader finds the items it opens.
    int childCount() const override { return Label()->Menu() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QMenu* menu = Label()->Menu();
        return index == 0 && menu != nullptr ? QAccessible::queryAccessibleInterface(menu)
                                             : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QMenu* menu = Label()->Menu();
        return child != nullptr && menu != nullptr && child->object() == menu ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = WithoutMnemonic(Label()->text());
        return text;
    }

    QStringList actionNames() const override {
        QStringList names{Label()->Menu() != nullptr ? showMenuAction() : pressAction()};
        names += QAccessibleWidget::actionNames();
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() || name == showMenuAction()) {
            Label()->KeyClick();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

protected:
    TClickLabel* Label() const { return static_cast<TClickLabel*>(widget()); }
};

// The profile panel: a combo box. Its name comes from its buddy label ("Output Format:"); its
// value, and the text a screen reader reads as the choice shown, is the profile; pressing it
// opens the profile list, its child. Qt's bridge sends a value change of a combo box on to AT-SPI
// clients.
class ChooserAccessible : public ClickLabelAccessible, public QAccessibleTextInterface {
public:
    explicit ChooserAccessible(TFlatPanel* panel)
        : ClickLabelAccessible(panel, QAccessible::ComboBox) {}

    QAccessible::Role role() const override { return QAccessible::ComboBox; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        state.expandable = true;
        state.collapsed = true;
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return Value();
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            if (const QLabel* label = Buddy())
                text = WithoutMnemonic(label->text());
        }
        return text;
    }

    // Qt looks for a buddy label among a widget's siblings only; the panel's sits on another
    // panel of the window.
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            const QLabel* label = Buddy();
            QAccessibleInterface* labelling =
                label != nullptr && label->parentWidget() != widget()->parentWidget()
                    ? QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                    : nullptr;
            if (labelling != nullptr)
                relations.append({labelling, QAccessible::Label});
        }
        return relations;
    }

    QStringList actionNames() const override {
        QStringList names{showMenuAction(), pressAction()};
        names += QAccessibleWidget::actionNames();
        return names;
    }

    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction()) {
            static_cast<TFlatPanel*>(widget())->KeyClick();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // The value as read-only text: nothing selected, the caret at its start.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString value = Value();
        if (startOffset < 0 || endOffset < startOffset || startOffset > value.size())
            return {};
        return value.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Value().size()); }
    QRect characterRect(int offset) const override {
        const QString value = Value();
        if (offset < 0 || offset >= value.size())
            return {};
        const QWidget* panel = widget();
        const QRect inside = panel->contentsRect();
        const QFontMetrics metrics = panel->fontMetrics();
        const int left = inside.left() + metrics.horizontalAdvance(value.left(offset));
        const QRect cell(left, inside.top(), metrics.horizontalAdvance(value.at(offset)),
                         inside.height());
        return QRect(panel->mapToGlobal(cell.topLeft()), cell.size());
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString Value() const { return static_cast<TFlatPanel*>(widget())->text(); }

    const QLabel* Buddy() const {
        for (const QLabel* label : widget()->window()->findChildren<QLabel*>()) {
            if (label->buddy() == widget())
                return label;
        }
        return nullptr;
    }
};

QAccessibleInterface* Presentation(const QString& className, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("kestrine::TFlatPanel"))
        return new ChooserAccessible(static_cast<TFlatPanel*>(widget));
    if (className == QLatin1String("kestrine::TClickLabel") ||
        className == QLatin1String("kestrine::TShiftImage"))
        return new ClickLabelAccessible(static_cast<TClickLabel*>(widget));
    // The program's main window is a plain QWidget made a window.
    if (className == QLatin1String("kestrine::TfrmMain") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject) {
        const auto shape = static_cast<QFrame*>(widget)->frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine)
            return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleFactory() {
    static const bool installed = (QAccessible::installFactory(&Presentation), true);
    (void)installed;
}

} // namespace kestrine
