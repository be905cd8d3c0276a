#include "common/announcer.h"

#include <QEvent>
#include <QStringList>
#include <algorithm>

AnnouncementNotice::AnnouncementNotice(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

Announcer* Announcer::of(QWidget* window)
{
    auto* announcer = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    return announcer ? announcer : new Announcer(window);
}

Announcer::Announcer(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Hide) {
        for (AnnouncementNotice* notice : notices_)
            notice->hide();
    }
    return QObject::eventFilter(watched, event);
}

void Announcer::announce(const SpokenText& text)
{
    if (text.isEmpty())
        return;
    if (!passOpen_) {
        passOpen_ = true;
        shownThisPass_.clear();
        QMetaObject::invokeMethod(this, [this] { passOpen_ = false; }, Qt::QueuedConnection);
    }
    for (const SpokenText::Run& run : text.runs())
        show(run);
}

// The notice of the run's language shown longest ago, unless it has shown in
// this pass already. A notice keeps the locale it was made with: screen
// readers keep an object's locale once they have read it.
AnnouncementNotice* Announcer::nextNotice(const QLocale& locale)
{
    const auto free = std::find_if(notices_.begin(), notices_.end(), [&](const AnnouncementNotice* notice) {
        return notice->locale() == locale && !shownThisPass_.contains(notice);
    });
    AnnouncementNotice* notice = nullptr;
    if (free != notices_.end()) {
        notice = *free;
        notices_.erase(free);
    } else {
        notice = new AnnouncementNotice(window_);
        notice->setLocale(locale);
    }
    notices_.append(notice);
    return notice;
}

// The interface's runs take the program's locale, the others their language's.
void Announcer::show(const SpokenText::Run& run)
{
    AnnouncementNotice* notice = nextNotice(run.language == QLocale::AnyLanguage ? QLocale() : QLocale(run.language));
    notice->hide();
    notice->setAccessibleName(run.text);
    notice->show();
    shownThisPass_.append(notice);
}

QString Announcer::shownText() const
{
    QStringList texts;
    for (const AnnouncementNotice* notice : shownThisPass_) {
        if (notice->isVisible())
            texts << notice->accessibleName();
    }
    return texts.join(QLatin1Char(' '));
}
