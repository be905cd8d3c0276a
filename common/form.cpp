#include "common/form.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
        layout()->setMenuBar(menuBar_);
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
}

void Form::setDefaultButton(QPushButton* button)
{
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (defaultButton_)
        defaultButton_->setDefault(true);
}

void Form::passEnterToWindow(QPlainTextEdit* box)
{
    box->installEventFilter(this);
}

namespace {

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QPlainTextEdit*>(watched);
    if (!box || !isEnter(event))
        return QWidget::eventFilter(watched, event);
    if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)
        box->insertPlainText(QStringLiteral("\n"));
    else
        pressEnter();
    return true;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event))
        pressEnter();
    else
        QWidget::keyPressEvent(event);
}

void Form::pressEnter()
{
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled())
        focused->click();
    else if (defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled())
        defaultButton_->click();
}
