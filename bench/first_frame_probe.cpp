// Linked into a start-up probe: reports the moment the first window of the
// process is on screen and ends the process there, so that nothing after the
// first frame is counted.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class FirstFrameFilter final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed())
            return false;
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
        // Leaves at once: no destructors, no further frames.
        _exit(0);
    }
};

void installFirstFrameFilter()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrameFilter);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameFilter)
