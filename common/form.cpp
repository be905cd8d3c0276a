#include "common/form.h"

#include <QMenuBar>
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
