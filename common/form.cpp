#include "common/form.h"

#include "common/one_line_input.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

bool isTextBox(const QObject* control)
{
    return qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control)
        || qobject_cast<const QLineEdit*>(control);
}

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// A key of an Alt chord that would write its text into a box.
bool Form::typesAltChord(const QKeyEvent& key)
{
    return isAltChord(key) && !key.text().isEmpty() && key.text().front().isPrint();
}

Form::Form(const char* name, const QSize& designSize, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), client_(new QWidget(this)), designSize_(designSize)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(client_);
    client_->setFixedSize(designSize_);
}

QMenuBar* Form::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // Menus speak in the desktop's own font, not in the window's.
        QFont font = QApplication::font();
        font.setResolveMask(QFont::AllPropertiesResolved);
        menuBar_->setFont(font);
        layout()->setMenuBar(menuBar_);
        // After the menu bar's own filter, so that this one sees the window's
        // keys first.
        installEventFilter(this);
    }
    return menuBar_;
}

void Form::finishDesign()
{
    ensurePolished();
    QRect shown(QPoint(0, 0), designSize_);
    for (const QWidget* control : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisibleTo(client_))
            shown = shown.united(control->geometry());
    }
    client_->setFixedSize(shown.size());
    layout()->activate();
    // Shared access keys reach the window through the menu bar and the buttons,
    // and Enter through every box, which would otherwise take it itself. A
    // single-line box, an editable list's included, keeps a paste on one line.
    if (menuBar_)
        menuBar_->installEventFilter(this);
    for (QWidget* control : client_->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control) || isTextBox(control))
            control->installEventFilter(this);
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setValidator(new OneLineInput(line));
    }
}

void Form::setDefaultButton(QPushButton* button)
{
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (defaultButton_)
        defaultButton_->setDefault(true);
}

void Form::allowLineBreaks(QPlainTextEdit* box)
{
    lineBreakBoxes_.insert(box);
}

bool Form::isAltChord(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers held = key.modifiers();
    return (held & Qt::AltModifier) && !(held & Qt::ControlModifier);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (keepsAltFromTheMenuBar(*event)) {
        // Taken by the box, it goes no further up to the window and its menu bar.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::Shortcut && clickForAccessKey(watched, *static_cast<QShortcutEvent*>(event)))
        return true;
    // An access key that matches no enabled button reaches the focused box as
    // a key with text; the box must not type it.
    if (event->type() == QEvent::KeyPress && isTextBox(watched) && typesAltChord(*static_cast<QKeyEvent*>(event))) {
        altChordPressed_ = true;
        return true;
    }
    if (!isEnter(event) || !isTextBox(watched))
        return QWidget::eventFilter(watched, event);
    const bool ctrl = static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier;
    if (ctrl && lineBreakBoxes_.contains(watched))
        static_cast<QPlainTextEdit*>(watched)->insertPlainText(QStringLiteral("\n"));
    else
        pressEnter();
    return true;
}

// Alt pressed and let go alone puts the menu bar in keyboard mode, where it
// takes the focus. With a screen reader on, Qt hands each key to it first and
// may deliver the press of Alt only after the letter of an access key; Alt
// then looks alone to the menu bar, which takes the focus from the box the
// access key's action has just put it in, and the learner's next keys are
// lost. So the menu bar never hears the press of an Alt that has already
// served an access key.
bool Form::keepsAltFromTheMenuBar(const QEvent& event)
{
    if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyRelease)
        return false;
    if (static_cast<const QKeyEvent&>(event).key() != Qt::Key_Alt)
        return false;
    if (event.type() == QEvent::KeyRelease) {
        altChordPressed_ = false;
        return false;
    }
    return altChordPressed_;
}

// An access key that opened a message box was let go in the box, or in
// another window: a window that becomes active takes Alt as up.
void Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        altChordPressed_ = false;
    QWidget::changeEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event))
        pressEnter();
    else
        QWidget::keyPressEvent(event);
}

// An access key acts as a click: the button takes the focus, then acts (a
// reaction that moves the focus itself keeps its move). Qt's own access key
// clicks a little later, from a timer, without the focus; a message box opened
// in between would run that click inside its own loop, on a window it blocks.
// Clicking at once keeps every action in the order it was given.
bool Form::clickForAccessKey(QObject* watched, const QShortcutEvent& shortcut)
{
    QPushButton* button = shortcut.isAmbiguous() ? buttonFor(shortcut.key()) : qobject_cast<QPushButton*>(watched);
    if (!button)
        return false;
    if (button->focusPolicy() & Qt::TabFocus)
        button->setFocus(Qt::ShortcutFocusReason);
    // Before the click, which may open a message box: Alt is let go in the
    // box, and the window, active again, takes Alt as up.
    altChordPressed_ = true;
    button->click();
    return true;
}

QPushButton* Form::buttonFor(const QKeySequence& accessKey) const
{
    for (QPushButton* button : client_->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == accessKey)
            return button;
    }
    return nullptr;
}

// The code that opened a message box goes on with its window once the box is
// answered, so the window stays until then.
void Form::closeEvent(QCloseEvent* event)
{
    for (const QDialog* dialog : findChildren<QDialog*>()) {
        if (dialog->isVisible()) {
            event->ignore();
            return;
        }
    }
    QWidget::closeEvent(event);
}

void Form::pressEnter()
{
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled())
        focused->click();
    else if (defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled())
        defaultButton_->click();
}
