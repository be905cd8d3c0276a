// The stress run: the whole program, from its start-up splash on, driven by
// seeded random sequences of what a learner can do, every event delivered
// through Qt the way real input comes (mouse clicks, key presses, access keys,
// committed input-method text, the clipboard). After every event the program's
// invariants are checked; a broken one fails the run with the seed and the last
// events. A watchdog thread fails the run with the same printout when one
// event does not end.
//
// Sizes come from the environment:
//   VEMSA_STRESS_EVENTS       events for each seed (default 1500)
//   VEMSA_STRESS_SEEDS        how many seeds (default 2), counted from
//   VEMSA_STRESS_FIRST_SEED   the first seed (default 1)
//   VEMSA_STRESS_SEED         replays this one seed alone
//   VEMSA_STRESS_HANG_SECONDS how long one event may take (default 10)
//   VEMSA_STRESS_TRACE=1      prints every event to stderr as it ends
//   VEMSA_STRESS_REAL_BOXES=1 shows every message in a real message box, as the
//                             program does, which the learner answers with a
//                             key or a click after a while (up to 300 ms),
//                             having perhaps tried the windows it blocks; the
//                             box's own event loop runs whatever input and
//                             timers come meanwhile. A replay draws the same
//                             dice; where a moment decides (a key that comes
//                             before or after a box is answered) the run may
//                             take another path.

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/program.h"
#include "close_box.h"
#include "common/animated_button.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/modal_form/modal_form_window.h"
#include "exercises/sign_questions/sign_question_window.h"
#include "recording_notifier.h"
#include "seeded_random_source.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VEMSA_STRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEMSA_STRESS_SANITIZED 1
#endif
#endif
#ifdef VEMSA_STRESS_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// ---------------------------------------------------------------------------
// Settings

struct Settings {
    int eventsPerSeed = 1500;
    std::vector<std::uint64_t> seeds;
    int hangSeconds = 10;
    bool trace = false;
    bool realBoxes = false;
};

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

Settings readSettings()
{
    Settings settings;
    settings.eventsPerSeed
        = static_cast<int>(environmentNumber("VEMSA_STRESS_EVENTS", std::uint64_t(settings.eventsPerSeed)));
    settings.hangSeconds
        = static_cast<int>(environmentNumber("VEMSA_STRESS_HANG_SECONDS", std::uint64_t(settings.hangSeconds)));
    settings.trace = environmentNumber("VEMSA_STRESS_TRACE", 0) != 0;
    settings.realBoxes = environmentNumber("VEMSA_STRESS_REAL_BOXES", 0) != 0;
    if (qEnvironmentVariableIsSet("VEMSA_STRESS_SEED")) {
        settings.seeds.push_back(environmentNumber("VEMSA_STRESS_SEED", 1));
        return settings;
    }
    const std::uint64_t first = environmentNumber("VEMSA_STRESS_FIRST_SEED", 1);
    const std::uint64_t count = environmentNumber("VEMSA_STRESS_SEEDS", 2);
    for (std::uint64_t i = 0; i < count; ++i)
        settings.seeds.push_back(first + i);
    return settings;
}

// ---------------------------------------------------------------------------
// The trail: the last events, for the report of a fault. The watchdog reads it
// from its own thread.

class Trail {
public:
    static constexpr std::size_t length = 50;

    void add(const QString& entry)
    {
        std::lock_guard lock(mutex_);
        entries_[count_ % length] = entry.toStdString();
        ++count_;
    }
    // Adds to the newest entry: what the event left behind.
    void amend(const QString& more)
    {
        std::lock_guard lock(mutex_);
        if (count_ > 0)
            entries_[(count_ - 1) % length] += more.toStdString();
    }
    std::string newest() const
    {
        std::lock_guard lock(mutex_);
        return count_ > 0 ? entries_[(count_ - 1) % length] : std::string();
    }
    std::string text(bool dying = false) const
    {
        const auto lock = hold(dying);
        std::string text;
        for (std::size_t i = count_ > length ? count_ - length : 0; i < count_; ++i)
            text += "  " + entries_[i % length] + '\n';
        return text;
    }
    // How to replay the run up to the running event, for a report that the
    // run cannot write itself.
    void setReplay(const QString& replay)
    {
        std::lock_guard lock(mutex_);
        replay_ = replay.toStdString();
    }
    std::string replay(bool dying = false) const
    {
        const auto lock = hold(dying);
        return replay_;
    }

private:
    // A run that is dying reads the trail even if the lock is held.
    std::unique_lock<std::mutex> hold(bool dying) const
    {
        std::unique_lock lock(mutex_, std::defer_lock);
        if (dying)
            (void)lock.try_lock();
        else
            lock.lock();
        return lock;
    }

    mutable std::mutex mutex_;
    std::string replay_;
    std::array<std::string, length> entries_;
    std::size_t count_ = 0;
};

// ---------------------------------------------------------------------------
// Last words: when the run dies (a hang, a sanitizer report, a fatal signal),
// it prints why and the trail to stderr, once.

std::atomic<const Trail*> lastWordsTrail { nullptr };
std::atomic<bool> lastWordsSaid { false };

void sayLastWords(const char* why)
{
    if (lastWordsSaid.exchange(true))
        return;
    const Trail* trail = lastWordsTrail.load();
    std::fprintf(stderr, "\nSTRESS FAULT: %s\n%s\nThe last events, oldest first:\n%s\n", why,
        trail ? trail->replay(true).c_str() : "", trail ? trail->text(true).c_str() : "  (none)\n");
    std::fflush(stderr);
}

constexpr std::array<int, 5> fatalSignals { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
std::array<struct sigaction, fatalSignals.size()> previousActions {};

// Speaks, then hands the signal to the handler that was there before (QTest's).
void onFatalSignal(int signal)
{
    char why[64];
    std::snprintf(why, sizeof why, "fatal signal %d", signal);
    sayLastWords(why);
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) {
        if (fatalSignals[i] == signal)
            sigaction(signal, &previousActions[i], nullptr);
    }
    std::raise(signal);
}

void listenForLastWords(const Trail& trail)
{
    lastWordsTrail = &trail;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) {
        struct sigaction action { };
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(fatalSignals[i], &action, &previousActions[i]);
    }
#ifdef VEMSA_STRESS_SANITIZED
    __sanitizer_set_death_callback([] { sayLastWords("a sanitizer report (above)"); });
#endif
}

void stopListeningForLastWords()
{
    for (std::size_t i = 0; i < fatalSignals.size(); ++i)
        sigaction(fatalSignals[i], &previousActions[i], nullptr);
#ifdef VEMSA_STRESS_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif
    lastWordsTrail = nullptr;
}

// ---------------------------------------------------------------------------
// The watchdog: when one step of the run has not ended within the limit, it
// says its last words (the step and the trail) and aborts, so that a hang
// fails the run instead of stalling it.

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) { }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // A step begins; it must end, or the next one begin, within the limit.
    void begin(const QString& step)
    {
        std::lock_guard lock(mutex_);
        step_ = step.toStdString();
        since_ = std::chrono::steady_clock::now();
        busy_ = true;
    }
    // Nothing is watched until the next step.
    void rest()
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            if (stopping_ || !busy_ || std::chrono::steady_clock::now() - since_ < limit_)
                continue;
            const std::string why = "hang: " + step_ + " has not ended after " + std::to_string(limit_.count()) + " s";
            sayLastWords(why.c_str());
            std::abort();
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool busy_ = false;
    std::string step_;
    std::chrono::steady_clock::time_point since_;
    std::thread thread_;  // last: starts once everything above is in place
};

// ---------------------------------------------------------------------------
// The event generator's own randomness.

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) { }

    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(engine_); }
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    std::uint64_t bits() { return engine_(); }
    template <class Item> Item pick(const std::vector<Item>& items)
    {
        return items[std::size_t(below(int(items.size())))];
    }

private:
    std::mt19937_64 engine_;
};

// ---------------------------------------------------------------------------
// Texts the learner types

// The 18 keys that the keyboard aid turns into Hungarian letters, and the
// letters they give, in the same order.
const QString mappedKeys = QStringLiteral("';`=0[]-\\\":~+){}_|");
const QString hungarianLetters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");

const QStringList otherUnicode {
    QStringLiteral("\U0001F600"),  // outside the BMP: a surrogate pair
    QStringLiteral("\U0001D538"),
    QStringLiteral("e\u0301"),  // base letter and combining acute
    QStringLiteral("o\u030B"),  // base letter and combining double acute
    QStringLiteral("U\u030B"),
    QStringLiteral("\u0301"),  // a combining accent on its own
    QStringLiteral("\u030B"),
    QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),  // right to left: Hebrew
    QStringLiteral("\u0645\u0631\u062D\u0628\u0627"),  // right to left: Arabic
    QStringLiteral("\u202E"),  // right-to-left override
    QStringLiteral("\u200F"),  // right-to-left mark
    QStringLiteral("\u200D"),  // zero-width joiner
    QStringLiteral("\uFEFF"), QStringLiteral("\u00A0"), QStringLiteral("\u2028"), QStringLiteral("\u4E2D\u6587"),
    QStringLiteral("\u00DF"), QStringLiteral("\uFB01"), QStringLiteral("\u212B"), QStringLiteral("\uFFFD"),
    QString(QChar(char16_t(0xD83D))),  // half a surrogate pair
};

// Words of the exercises and of the person list.
const QStringList exerciseWords { QStringLiteral("van"), QStringLiteral("nincs"), QStringLiteral("Neki"),
    QStringLiteral("Önnek"), QStringLiteral("Mari"), QStringLiteral("én"), QStringLiteral("te"), QStringLiteral("Ki?"),
    QStringLiteral("Elmehetsz."), QStringLiteral("lehet"), QStringLiteral("  "), QStringLiteral(".") };

enum class TextKind { Ascii, Mapped, Hungarian, Unicode, Control, Mixed };
constexpr int textKindCount = 6;

QString randomPiece(Dice& dice, TextKind kind)
{
    switch (kind) {
    case TextKind::Ascii:
        return QString(QChar(char16_t(dice.between(0x20, 0x7E))));
    case TextKind::Mapped:
        return QString(mappedKeys[dice.below(int(mappedKeys.size()))]);
    case TextKind::Hungarian:
        return QString(hungarianLetters[dice.below(int(hungarianLetters.size()))]);
    case TextKind::Unicode:
        return otherUnicode[dice.below(int(otherUnicode.size()))];
    case TextKind::Control: {
        const int code = dice.between(0, 32);
        return QString(QChar(char16_t(code == 32 ? 0x7F : code)));
    }
    case TextKind::Mixed:
        if (dice.chance(0.15))
            return exerciseWords[dice.below(int(exerciseWords.size()))];
        return randomPiece(dice, TextKind(dice.below(textKindCount - 1)));
    }
    return {};
}

QString randomText(Dice& dice, TextKind kind, int pieces)
{
    QString text;
    for (int i = 0; i < pieces; ++i)
        text += randomPiece(dice, kind);
    return text;
}

QString randomShortText(Dice& dice)
{
    // One draw after the other: the compiler picks the order of a call's
    // arguments, and a seed must replay alike in every build.
    const auto kind = TextKind(dice.below(textKindCount));
    return randomText(dice, kind, dice.between(1, 12));
}

// A text as the trail shows it: ASCII and Latin letters as they are, anything
// else escaped, long texts cut.
QString shown(const QString& text, qsizetype limit = 40)
{
    QString out;
    for (qsizetype i = 0; i < text.size() && i < limit; ++i) {
        const QChar c = text[i];
        const bool plain = (c.unicode() >= 0x20 && c.unicode() < 0x7F) || (c.unicode() >= 0xC0 && c.unicode() < 0x180);
        out += plain ? QString(c) : QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
    }
    if (text.size() > limit)
        out += QStringLiteral("...(%1 chars)").arg(text.size());
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// The text cut into key strokes: one character, or one surrogate pair.
QStringList keyStrokes(const QString& text)
{
    QStringList strokes;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype size = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        strokes << text.mid(i, size);
        i += size;
    }
    return strokes;
}

// The text as typed with the keyboard aid: most Hungarian letters by their keys.
QString byAidKeys(Dice& dice, const QString& text)
{
    QString typed;
    for (const QChar c : text) {
        const qsizetype letter = hungarianLetters.indexOf(c);
        typed += letter >= 0 && dice.chance(0.7) ? mappedKeys[letter] : c;
    }
    return typed;
}

bool containsAidKey(const QString& text)
{
    for (const QChar c : text) {
        if (mappedKeys.contains(c))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Input, delivered through Qt

// Lets the program finish its reaction: queued calls, repaints, deferred deletes.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One key stroke that gives the text: printable ASCII by its key, anything else
// as a key event carrying the text (how a keyboard layout delivers it).
void strike(QWidget* target, const QString& stroke)
{
    const char16_t first = stroke.front().unicode();
    if (stroke.size() == 1 && first >= 0x20 && first < 0x7F) {
        QTest::keyClick(target, char(first));
        return;
    }
    const Qt::Key key = stroke.size() == 1 && stroke.front().isLetter()
        ? static_cast<Qt::Key>(stroke.front().toUpper().unicode())
        : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, target, key, stroke, Qt::NoModifier);
}

void commit(QWidget* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

// A key stroke as the window system delivers it to a window: through Qt's own
// input handling, which tries the access keys of the active window and drops
// what a window that a modal box blocks would get. Each event is handled
// before the next is sent, the program's reaction included, and with it any
// message box it opens and that box's own event loop; the window may be gone
// before the key comes up.
void strokeOnWindow(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const QPointer<QWindow> target(window);
    const auto deliver = [&target](QEvent::Type type, Qt::Key code, Qt::KeyboardModifiers held, const QString& typed) {
        if (target)
            qt_handleKeyEvent(target, type, code, held, typed);
    };
    if (alt)
        deliver(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, {});
    deliver(QEvent::KeyPress, key, modifiers, text);
    deliver(QEvent::KeyRelease, key, modifiers, text);
    if (alt)
        deliver(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, {});
}

// A click as the window system delivers it, at a point of a top-level widget.
void clickOnWindow(QWidget* window, const QPoint& point)
{
    if (QWindow* handle = window->windowHandle())
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, point);
}

// The top-level widget that a window of the window system shows.
QWidget* widgetOf(const QWindow* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (window && widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

QString keyName(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QKeySequence(int(modifiers & Qt::AltModifier) | key).toString();
}

bool isTextBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

// Where a click into a box lands: a multi-line box takes it on its viewport.
QWidget* clickSurface(QWidget* widget)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return box->viewport();
    return widget;
}

// A control as the trail names it: window/control, with a button's caption.
QString describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QString name = widget->objectName();
    if (name.isEmpty() && widget->parentWidget() && !widget->isWindow())
        name = widget->parentWidget()->objectName() + QLatin1Char('>')
            + QString::fromLatin1(widget->metaObject()->className());
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    if (widget->isWindow())
        return name;
    QString text = widget->window()->objectName() + QLatin1Char('/') + name;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        text += QLatin1Char(' ') + shown(button->text());
    return text;
}

bool isCompletion(const QString& message)
{
    return message.startsWith(QStringLiteral("The exercise has been accomplished"))
        || message.startsWith(QStringLiteral("You have completed the exercise"));
}

constexpr std::array<WindowId, 4> navigatedWindows { WindowId::alap, WindowId::h10d1, WindowId::h10d4, WindowId::d5 };

QString nameOf(WindowId id)
{
    return QString::fromLatin1(windowName(id));
}

// A button that leaves its window: a row of the navigation table.
bool isJumpButton(const QWidget* button)
{
    auto* window = qobject_cast<Form*>(button->window());
    if (!window)
        return false;
    for (const NavigationRow& row : navigationTable()) {
        if (window->objectName() == nameOf(row.source) && navigationButton(row, window) == button)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Qt's warnings: counted, and shown the first few times each.

std::mutex warningsMutex;
std::map<QString, int> warnings;
QtMessageHandler previousHandler = nullptr;

void countWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        int seen = 0;
        {
            std::lock_guard lock(warningsMutex);
            seen = ++warnings[message];
        }
        // QTest's notes on events that no widget took are the rule here.
        const bool testNote = message.contains(QStringLiteral("not accepted by receiving widget"));
        if (testNote || seen > 3)
            return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// ---------------------------------------------------------------------------
// The watch on an open message box

const char* inputName(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
        return "a key press";
    case QEvent::KeyRelease:
        return "a key release";
    case QEvent::Shortcut:
        return "an access key";
    case QEvent::MouseButtonPress:
        return "a mouse press";
    case QEvent::MouseButtonRelease:
        return "a mouse release";
    case QEvent::MouseButtonDblClick:
        return "a double click";
    case QEvent::Wheel:
        return "the mouse wheel";
    case QEvent::InputMethod:
        return "input-method text";
    default:
        return nullptr;
    }
}

// While one of the program's message boxes is open, it blocks every window of
// the program: none of them takes input, closes or goes away, and no other
// window opens, until the learner has answered the box. The first message box
// that shows is the one watched; the watch tells when it opens, and what
// breaks while it is open.
class BoxWatch final : public QObject {
    Q_OBJECT
public:
    using Opened = std::function<void(QMessageBox*)>;
    using Broken = std::function<void(const QString&)>;

    BoxWatch(const std::vector<QWidget*>& windows, Opened opened, Broken broken)
        : opened_(std::move(opened)), broken_(std::move(broken))
    {
        for (QWidget* window : windows) {
            windows_.emplace_back(window);
            connect(window, &QObject::destroyed, this, [this, name = window->objectName()] {
                if (!closed_)
                    broken_(name + QStringLiteral(" was deleted while a message box was open"));
            });
        }
        qApp->installEventFilter(this);
    }

    bool seen() const { return !box_.isNull() || closed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const bool window = widget->isWindow();
        if (event->type() == QEvent::Show && window) {
            if (!seen()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                    box_ = box;
                    connect(box, &QObject::destroyed, this, [this] {
                        if (!closed_)
                            broken_(QStringLiteral("the message box was deleted while it was open"));
                    });
                    opened_(box);
                    return false;
                }
            }
            if (open() && widget != box_ && widget->windowType() != Qt::ToolTip)
                broken_(QStringLiteral("%1 %2 opened while a message box was open")
                            .arg(describe(widget), shown(widget->windowTitle())));
        } else if (event->type() == QEvent::Hide && window) {
            if (widget == box_)
                closed_ = true;
            else if (open() && watches(widget))
                broken_(describe(widget) + QStringLiteral(" closed while a message box was open"));
        } else if (const char* input = inputName(event->type()); input && open() && watches(widget->window())) {
            broken_(QStringLiteral("%1 reached %2, which the open message box blocks")
                        .arg(QLatin1String(input), describe(widget)));
        }
        return false;
    }

private:
    bool open() const { return box_ && box_->isVisible(); }
    bool watches(const QWidget* window) const
    {
        return std::any_of(
            windows_.begin(), windows_.end(), [window](const QPointer<QWidget>& w) { return w == window; });
    }

    std::vector<QPointer<QWidget>> windows_;
    Opened opened_;
    Broken broken_;
    // A plain widget pointer: the box may be half destroyed when it is compared.
    QPointer<QWidget> box_;
    bool closed_ = false;
};

// ---------------------------------------------------------------------------
// One run of the program, from start() until it ends.

struct Session {
    Session(std::uint64_t seed, bool realBoxes)
        : boxes(realBoxes ? std::make_unique<MessageBoxNotifier>() : nullptr), random(seed), program(notifier, random)
    {
        QObject::connect(&program, &Program::ended, &program, [this] { ended = true; });
    }

    // Every message is recorded; with real boxes it is then shown in one.
    RecordingNotifier notifier;
    std::unique_ptr<MessageBoxNotifier> boxes;
    SeededRandomSource random;
    Program program;
    bool ended = false;  // the ended signal came
    // The background has opened and has not been closed by "&End" or by the learner.
    bool backgroundExpected = false;
    std::map<QString, QPointer<QWidget>> lastSeen;  // each window as it was last seen open
};

struct Totals {
    std::vector<std::uint64_t> seeds;
    int eventsPerSeed = 0;
    std::uint64_t events = 0;
    std::uint64_t programs = 0;
    std::uint64_t messages = 0;
    std::uint64_t beeps = 0;
    std::uint64_t otherCompletions = 0;
    std::uint64_t answersGiven = 0;
    std::uint64_t answersOvertaken = 0;  // the window moved on, or the focus left the box
    std::map<QString, std::uint64_t> eventsByName;
    std::map<QString, qint64> millisecondsByName;
    std::map<QString, std::uint64_t> windowsVisited;
    std::map<int, std::uint64_t> drillsCompleted;  // by exercise number
    std::uint64_t boxesShown = 0;
    std::uint64_t boxTries = 0;  // learner events sent while a box was open
    qint64 longestBoxMs = 0;
    std::map<QString, std::uint64_t> boxAnswers;  // by the answer that closed the box
    std::vector<QString> faults;
};

// ---------------------------------------------------------------------------
// The run of one seed.

class StressRun {
public:
    StressRun(std::uint64_t seed, const Settings& settings, Trail& trail, Watchdog& watchdog, Totals& totals)
        : seed_(seed),
          trace_(settings.trace),
          realBoxes_(settings.realBoxes),
          dice_(seed),
          trail_(trail),
          watchdog_(watchdog),
          totals_(totals)
    {
    }
    ~StressRun() { endProgram(); }

    // Runs the events; returns the report of the first fault, or nothing.
    QString run(int count);

private:
    struct Event {
        const char* name;
        double chaoticWeight;  // while the learner tries everything
        double diligentWeight;  // while the learner works through a drill
        bool (StressRun::*possible)() const;
        void (StressRun::*act)();  // calls note() first, with what it is about to do
    };
    static const std::vector<Event>& eventTable();
    const Event& chooseEvent();

    void startProgram();
    void endProgram();
    bool programOver() const;
    QString checkInvariants();
    void takeMessages(const char* eventName);
    void noteVisits();
    QString stateSummary() const;
    QString replay() const;
    QString report(const QString& what) const;
    // The trail entry of the running event.
    void note(const QString& what) { trail_.add(QStringLiteral("#%1 %2").arg(eventNumber_).arg(what)); }
    // What went wrong in the running event, each thing once; in the trail at
    // once too, as the program may not live to the end of the event.
    void fault(const QString& what)
    {
        if (pendingFault_.contains(what))
            return;
        pendingFault_ += (pendingFault_.isEmpty() ? QString() : QStringLiteral("; ")) + what;
        trail_.amend(QStringLiteral(" !! ") + what);
    }

    // What is open
    Program& program() const { return session_->program; }
    std::vector<QWidget*> openWindows() const;
    bool isProgramWindow(const QWidget* window) const;
    bool splashShown() const;
    Form* exerciseWindow() const;
    QPushButton* startButton() const;
    QWidget* activeProgramWindow() const;
    QWidget* keyTarget() const;
    QWidget* textBoxInFocus() const;
    std::vector<QPushButton*> buttons(const std::function<bool(const QPushButton*)>& wanted) const;
    std::vector<QPushButton*> plainButtons() const;
    static std::vector<QPushButton*> keyedButtons(const QWidget* window);
    std::vector<QWidget*> textBoxes() const;
    bool drillIdle() const;
    struct Expectation {
        QWidget* window;
        QWidget* box;
        QString text;
        QPushButton* next;
    };
    std::optional<Expectation> expectation() const;

    // Input
    void bringToFront(QWidget* window);
    void windowManagerStep();
    void click(QWidget* widget);
    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void accessKey(QWidget* target, Qt::Key key);
    void finishAnimatedClicks();
    void closePopups();
    void type(const QString& text);
    void paste(QWidget* target, const QString& text);
    void closeWindow(bool byCloseBox);

    // Real message boxes
    struct BoxStep;
    struct BoxVisit;
    void showInBox();
    void planBox(BoxVisit& visit, QMessageBox* box);
    BoxStep drawTry(QMessageBox* box, int after);
    void takeBoxStep(BoxVisit& visit, QObject& steps, std::size_t index);
    void tryWhileBoxOpen(const BoxStep& step);
    void answerBox(BoxVisit& visit, const BoxStep& step);
    void checkAfterBox();

    // When each event is possible
    bool always() const { return true; }
    bool splashTimerDue() const { return splashShown() && program().window<AboutWindow>()->splashTimer_->isActive(); }
    bool hasPlainButton() const { return !plainButtons().empty(); }
    bool startPossible() const;
    bool hasJumpButton() const { return !buttons(isJumpButton).empty(); }
    bool menuOpen() const { return program().window<MainMenu>() != nullptr; }
    bool hasActiveWindow() const { return activeProgramWindow() != nullptr; }
    bool hasKeyedButton() const { return hasActiveWindow() && !keyedButtons(activeProgramWindow()).empty(); }
    bool activeWindowHasMenuBar() const;
    bool exerciseOpen() const { return exerciseWindow() != nullptr; }
    bool aboutOpen() const { return program().window<AboutWindow>() != nullptr; }
    bool hasKeyTarget() const { return keyTarget() != nullptr; }
    bool hasInputMethodTarget() const;
    bool hasTextBoxInFocus() const { return textBoxInFocus() != nullptr; }
    bool gapTextOpen() const { return program().window<GapTextWindow>() != nullptr; }
    bool hasTextBox() const { return !textBoxes().empty(); }
    bool answerKnown() const { return expectation().has_value(); }

    // The events
    void splashTimer();
    void clickButton();
    void clickStart();
    void jump();
    void clickEnd();
    void accessKeyEvent();
    void accessKeyPair();
    void menuKey();
    void onTop();
    void aboutItem();
    void clickInformation();
    void typeEvent();
    void inputMethod();
    void pasteEvent();
    void longText();
    void editKey();
    void tab();
    void enter();
    void clickGap();
    void pickPerson();
    void typePerson();
    void clickBox();
    void closeByCall() { closeWindow(false); }
    void closeByCloseBox() { closeWindow(true); }
    void activate();
    void answer();

    const std::uint64_t seed_;
    const bool trace_;
    const bool realBoxes_;
    int boxesOpen_ = 0;
    Dice dice_;
    Trail& trail_;
    Watchdog& watchdog_;
    Totals& totals_;
    std::unique_ptr<Session> session_;
    bool diligent_ = false;
    int eventNumber_ = 0;
    QString pendingFault_;
};

// What a learner can do: how often while trying everything and while working
// through a drill, when it is possible, and how it is done.
const std::vector<StressRun::Event>& StressRun::eventTable()
{
    using R = StressRun;
    static const std::vector<Event> table {
        // name, weight while trying everything, while drilling, when possible, what it does
        { "splashTimer", 40, 40, &R::splashTimerDue, &R::splashTimer },
        { "clickButton", 25, 1.5, &R::hasPlainButton, &R::clickButton },
        { "start", 3, 15, &R::startPossible, &R::clickStart },
        { "jump", 6, 0.5, &R::hasJumpButton, &R::jump },
        { "end", 0.6, 0.05, &R::menuOpen, &R::clickEnd },
        { "accessKey", 2.5, 0.3, &R::hasActiveWindow, &R::accessKeyEvent },
        { "accessKeyPair", 2.5, 0.3, &R::hasKeyedButton, &R::accessKeyPair },
        { "menuKey", 0.7, 0, &R::activeWindowHasMenuBar, &R::menuKey },
        { "onTop", 1.5, 0.05, &R::exerciseOpen, &R::onTop },
        { "aboutItem", 1.2, 0.05, &R::menuOpen, &R::aboutItem },
        { "information", 1.5, 0.05, &R::aboutOpen, &R::clickInformation },
        { "type", 14, 1, &R::hasKeyTarget, &R::typeEvent },
        { "inputMethod", 4, 0.3, &R::hasInputMethodTarget, &R::inputMethod },
        { "paste", 3, 0.3, &R::hasKeyTarget, &R::pasteEvent },
        { "longText", 0.6, 0, &R::hasTextBoxInFocus, &R::longText },
        { "editKey", 6, 0.3, &R::hasKeyTarget, &R::editKey },
        { "tab", 7, 0.5, &R::hasKeyTarget, &R::tab },
        { "enter", 7, 0.5, &R::hasKeyTarget, &R::enter },
        { "clickGap", 6, 0.5, &R::gapTextOpen, &R::clickGap },
        { "pickPerson", 3, 0.5, &R::gapTextOpen, &R::pickPerson },
        { "typePerson", 1.5, 0.05, &R::gapTextOpen, &R::typePerson },
        { "clickBox", 4, 0.3, &R::hasTextBox, &R::clickBox },
        { "close", 1.2, 0.02, &R::always, &R::closeByCall },
        { "closeBox", 1.2, 0.02, &R::always, &R::closeByCloseBox },
        { "activate", 3, 0.3, &R::always, &R::activate },
        { "answer", 6, 60, &R::answerKnown, &R::answer },
    };
    return table;
}

QString StressRun::run(int count)
{
    startProgram();
    for (eventNumber_ = 1; eventNumber_ <= count; ++eventNumber_) {
        if (programOver()) {
            endProgram();
            startProgram();
        }
        // Now and then the learner changes from trying everything to working
        // through a drill, and back.
        if (dice_.chance(diligent_ ? 1.0 / 150 : 1.0 / 400))
            diligent_ = !diligent_;
        const Event& event = chooseEvent();
        watchdog_.begin(
            QStringLiteral("seed %1, event %2 (%3)").arg(seed_).arg(eventNumber_).arg(QLatin1String(event.name)));
        trail_.setReplay(replay());
        pendingFault_.clear();
        QElapsedTimer clock;
        clock.start();
        (this->*event.act)();
        settle();
        windowManagerStep();
        // A menu the event left open (Enter on the menu bar opens one) is
        // dismissed by the learner before anything else.
        closePopups();
        ++totals_.events;
        ++totals_.eventsByName[QString::fromLatin1(event.name)];
        totals_.millisecondsByName[QString::fromLatin1(event.name)] += clock.elapsed();
        takeMessages(event.name);
        trail_.amend(QStringLiteral(" => ") + stateSummary());
        if (trace_)
            std::fprintf(stderr, "%s\n", trail_.newest().c_str());
        const QString broken = pendingFault_.isEmpty() ? checkInvariants() : pendingFault_;
        if (broken.isEmpty()) {
            noteVisits();
            continue;
        }
        return report(broken);
    }
    return {};
}

QString StressRun::replay() const
{
    return QStringLiteral(
        "Seed %1, event %2. Replay: VEMSA_STRESS_SEED=%1 VEMSA_STRESS_EVENTS=%2 %3tests/stress/tst_stress")
        .arg(seed_)
        .arg(eventNumber_)
        .arg(realBoxes_ ? QStringLiteral("VEMSA_STRESS_REAL_BOXES=1 ") : QString());
}

QString StressRun::report(const QString& what) const
{
    return QStringLiteral("STRESS FAULT: seed %1, event %2: %3\n%4\nThe last events, oldest first:\n%5")
        .arg(seed_)
        .arg(eventNumber_)
        .arg(what, replay(), QString::fromStdString(trail_.text()));
}

const StressRun::Event& StressRun::chooseEvent()
{
    std::vector<std::pair<const Event*, double>> candidates;
    double total = 0;
    for (const Event& event : eventTable()) {
        const double weight = diligent_ ? event.diligentWeight : event.chaoticWeight;
        if (weight > 0 && (this->*event.possible)()) {
            total += weight;
            candidates.emplace_back(&event, total);
        }
    }
    // Closing a window is always possible while the program runs.
    const double drawn = dice_.unit() * total;
    for (const auto& [event, upTo] : candidates) {
        if (drawn < upTo)
            return *event;
    }
    return *candidates.back().first;
}

void StressRun::startProgram()
{
    const std::uint64_t programSeed = dice_.bits();
    ++totals_.programs;
    watchdog_.begin(QStringLiteral("seed %1, start of a program").arg(seed_));
    trail_.add(
        QStringLiteral("-- seed %1: a new program starts, its random source seeded %2").arg(seed_).arg(programSeed));
    session_ = std::make_unique<Session>(programSeed, realBoxes_);
    if (realBoxes_)
        session_->notifier.whileShown = [this] { showInBox(); };
    session_->program.start();
    settle();
    noteVisits();
}

void StressRun::endProgram()
{
    if (!session_)
        return;
    settle();
    session_.reset();
    settle();
}

bool StressRun::programOver() const
{
    return session_->ended || openWindows().empty();
}

// ---------------------------------------------------------------------------
// What is open

std::vector<QWidget*> StressRun::openWindows() const
{
    std::vector<QWidget*> open;
    if (QWidget* about = program().window<AboutWindow>())
        open.push_back(about);
    if (QWidget* background = program().window<BackgroundWindow>())
        open.push_back(background);
    for (WindowId id : navigatedWindows) {
        if (QWidget* window = program().window(id))
            open.push_back(window);
    }
    return open;
}

bool StressRun::isProgramWindow(const QWidget* window) const
{
    const std::vector<QWidget*> open = openWindows();
    return std::find(open.begin(), open.end(), window) != open.end();
}

bool StressRun::splashShown() const
{
    return program().window<AboutWindow>() && program().state().aboutShown == 0;
}

Form* StressRun::exerciseWindow() const
{
    for (WindowId id : { WindowId::h10d1, WindowId::h10d4, WindowId::d5 }) {
        if (Form* window = program().window(id))
            return window;
    }
    return nullptr;
}

// "&Start" / "&Restart" of the open exercise window.
QPushButton* StressRun::startButton() const
{
    Form* window = exerciseWindow();
    return window ? window->findChild<QPushButton*>(QStringLiteral("Command1")) : nullptr;
}

QWidget* StressRun::activeProgramWindow() const
{
    QWidget* active = QApplication::activeWindow();
    return active && isProgramWindow(active) ? active : nullptr;
}

// Where a key goes: the focus widget, else the active window itself.
QWidget* StressRun::keyTarget() const
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && isProgramWindow(focus->window()))
        return focus;
    return activeProgramWindow();
}

QWidget* StressRun::textBoxInFocus() const
{
    QWidget* target = keyTarget();
    return target && isTextBox(target) ? target : nullptr;
}

std::vector<QPushButton*> StressRun::buttons(const std::function<bool(const QPushButton*)>& wanted) const
{
    std::vector<QPushButton*> found;
    for (QWidget* window : openWindows()) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->isEnabled() && wanted(button))
                found.push_back(button);
        }
    }
    return found;
}

// The buttons that neither leave their window nor end the program.
std::vector<QPushButton*> StressRun::plainButtons() const
{
    const MainMenu* menu = program().window<MainMenu>();
    return buttons(
        [menu](const QPushButton* button) { return !isJumpButton(button) && !(menu && button == menu->endButton_); });
}

// The buttons of a window that an access key reaches.
std::vector<QPushButton*> StressRun::keyedButtons(const QWidget* window)
{
    std::vector<QPushButton*> found;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->isEnabled() && !QKeySequence::mnemonic(button->text()).isEmpty())
            found.push_back(button);
    }
    return found;
}

std::vector<QWidget*> StressRun::textBoxes() const
{
    std::vector<QWidget*> found;
    for (QWidget* window : openWindows()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (isTextBox(widget) && widget->isVisible() && widget->isEnabled())
                found.push_back(widget);
        }
    }
    return found;
}

bool StressRun::activeWindowHasMenuBar() const
{
    QWidget* active = activeProgramWindow();
    return active && active->findChild<QMenuBar*>();
}

bool StressRun::hasInputMethodTarget() const
{
    QWidget* target = keyTarget();
    return target && target->testAttribute(Qt::WA_InputMethodEnabled);
}

// A diligent learner presses Start only when no drill is under way.
bool StressRun::startPossible() const
{
    const QPushButton* start = startButton();
    return start && start->isVisible() && start->isEnabled() && (!diligent_ || drillIdle());
}

// As the learner sees it: in exercises 1 to 3 a drill is under way while
// Start is disabled; in exercise 5 while a started drill has gaps open.
bool StressRun::drillIdle() const
{
    if (ModalFormWindow* window = program().window<ModalFormWindow>())
        return window->startButton_->isEnabled();
    if (SignQuestionWindow* window = program().window<SignQuestionWindow>())
        return window->startButton_->isEnabled();
    if (GapTextWindow* window = program().window<GapTextWindow>()) {
        const bool openGap = std::any_of(window->gapBoxes_.begin(), window->gapBoxes_.end(),
            [](const QPlainTextEdit* gap) { return gap->isEnabled(); });
        return program().gapTextState().answers.front().isEmpty() || !openGap;
    }
    return false;
}

// The answer that the open exercise window expects now, read from its state.
// A diligent learner answers only while a drill is under way; otherwise the
// state may hold an item of an earlier drill, which is worth a try too.
std::optional<StressRun::Expectation> StressRun::expectation() const
{
    if (diligent_ && drillIdle())
        return std::nullopt;
    if (ModalFormWindow* window = program().window<ModalFormWindow>()) {
        const QString& text = program().modalFormState().expectedAnswer;
        if (text.isEmpty() || !window->nextButton_->isEnabled())
            return std::nullopt;
        return Expectation { window, window->answerBox_, text, window->nextButton_ };
    }
    if (SignQuestionWindow* window = program().window<SignQuestionWindow>()) {
        const SignQuestionState& state = program().signQuestionState();
        const auto item = static_cast<std::size_t>(state.itemIndex);
        QString text;
        if (program().state().exerciseNo == 2 && item < permissionItemCount)
            text = state.plusMode == 1 && state.signChoice == 1 ? state.noAnswers[item] : state.yesAnswers[item];
        else if (program().state().exerciseNo == 3 && item < gapSentenceCount)
            text = state.gapAnswers[item];
        if (text.isEmpty() || !window->nextButton_->isEnabled())
            return std::nullopt;
        return Expectation { window, window->answerBox_, text, window->nextButton_ };
    }
    if (GapTextWindow* window = program().window<GapTextWindow>()) {
        const GapTextState& state = program().gapTextState();
        if (state.gapIndex < 0 || state.gapIndex >= int(gapCount))
            return std::nullopt;
        QPlainTextEdit* gap = window->gapBoxes_[std::size_t(state.gapIndex)];
        const QString& text = state.answers[std::size_t(state.gapIndex)];
        if (text.isEmpty() || !gap->isEnabled())
            return std::nullopt;
        return Expectation { window, gap, text, window->nextButton_ };
    }
    return std::nullopt;
}

QString StressRun::stateSummary() const
{
    QStringList names;
    for (const QWidget* window : openWindows())
        names << window->objectName();
    QString summary = QLatin1Char('[') + names.join(QLatin1Char(' ')) + QLatin1Char(']');
    if (QWidget* focus = QApplication::focusWidget())
        summary += QStringLiteral(" focus ") + describe(focus);
    return summary;
}

// ---------------------------------------------------------------------------
// Input

// The window manager activates a window that the learner clicks on.
void StressRun::bringToFront(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    settle();
    windowManagerStep();
}

// The offscreen platform never lets go of a window that is hidden and shown
// again, as On&Top does when it re-creates the native window: the window stays
// its focus window, so activating it again tells the widgets nothing, and it
// never becomes active again. A window manager does activate it; so does this.
void StressRun::windowManagerStep()
{
    QWindow* focusWindow = QGuiApplication::focusWindow();
    if (!focusWindow || QApplication::activeWindow())
        return;
    for (QWidget* window : openWindows()) {
        if (window->windowHandle() == focusWindow) {
            QApplication::setActiveWindow(window);
            settle();
            return;
        }
    }
}

void StressRun::click(QWidget* widget)
{
    QPointer<QWidget> target(widget);
    bringToFront(widget->window());
    if (target && target->isVisible() && target->isEnabled())
        QTest::mouseClick(target, Qt::LeftButton);
}

void StressRun::keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (QWidget* target = keyTarget())
        QTest::keyClick(target, key, modifiers);
}

// An access key clicks its button through animateClick(), a little later: the
// event lasts until that click is done.
void StressRun::accessKey(QWidget* target, Qt::Key key)
{
    QTest::keyClick(target, key, Qt::AltModifier);
    finishAnimatedClicks();
}

void StressRun::finishAnimatedClicks()
{
    const auto pressed = [this] {
        for (QWidget* window : openWindows()) {
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (button->isDown())
                    return true;
            }
        }
        return false;
    };
    if (!QTest::qWaitFor([&] { return !pressed(); }, 2000))
        fault(QStringLiteral("a button stays pressed 2 s after its access key"));
}

// An open menu is closed with Escape.
void StressRun::closePopups()
{
    for (int attempt = 0; attempt < 3 && QApplication::activePopupWidget(); ++attempt) {
        trail_.amend(
            QStringLiteral(", Escape closes the open menu %1").arg(QApplication::activePopupWidget()->objectName()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        if (QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000))
            return;
    }
}

// Each key stroke goes where the focus is at that moment, and the program
// reacts before the next one.
void StressRun::type(const QString& text)
{
    for (const QString& stroke : keyStrokes(text)) {
        QWidget* target = keyTarget();
        if (!target)
            return;
        strike(target, stroke);
        QCoreApplication::processEvents();
    }
}

// The clipboard, then the box's paste(), Shift+Insert or Ctrl+V.
void StressRun::paste(QWidget* target, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    const int way = dice_.below(3);
    if (way == 0) {
        if (auto* line = qobject_cast<QLineEdit*>(target)) {
            line->paste();
            return;
        }
        if (auto* box = qobject_cast<QPlainTextEdit*>(target)) {
            box->paste();
            return;
        }
    }
    if (way == 1)
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void StressRun::closeWindow(bool byCloseBox)
{
    std::vector<QWidget*> windows = openWindows();
    // The splash has no close box, and nothing in the program closes it but its timer.
    if (!byCloseBox && splashShown())
        windows.erase(windows.begin());
    if (windows.empty()) {
        note(QStringLiteral("close(): only the splash is open"));
        return;
    }
    QWidget* window = dice_.pick(windows);
    const bool splash = splashShown() && window == program().window<AboutWindow>();
    note((byCloseBox ? QStringLiteral("close box of ") : QStringLiteral("close() of ")) + window->objectName());
    if (window == program().window<BackgroundWindow>())
        session_->backgroundExpected = false;
    if (byCloseBox)
        pressCloseBox(window);
    else
        window->close();
    settle();
    if (splash && !program().window<AboutWindow>())
        fault(QStringLiteral("the splash closed by its close box"));
}

// ---------------------------------------------------------------------------
// The events

void StressRun::splashTimer()
{
    if (dice_.chance(0.05)) {
        note(QStringLiteral("wait for the splash timer"));
        if (!QTest::qWaitFor([this] { return !splashShown(); }, 3000))
            fault(QStringLiteral("the splash is still open 3 s after its timer was due"));
        return;
    }
    note(QStringLiteral("the splash timer fires"));
    program().window<AboutWindow>()->endSplash();
}

void StressRun::clickButton()
{
    QPushButton* button = dice_.pick(plainButtons());
    note(QStringLiteral("click ") + describe(button));
    click(button);
}

void StressRun::clickStart()
{
    note(QStringLiteral("click ") + describe(startButton()));
    click(startButton());
}

void StressRun::jump()
{
    QPushButton* button = dice_.pick(buttons(isJumpButton));
    note(QStringLiteral("jump: click ") + describe(button));
    click(button);
}

void StressRun::clickEnd()
{
    MainMenu* menu = program().window<MainMenu>();
    note(QStringLiteral("click ") + describe(menu->endButton_));
    click(menu->endButton_);
}

// Alt and the access key of a button of the active window; now and then one
// of a hidden or disabled button, or any letter.
void StressRun::accessKeyEvent()
{
    std::vector<Qt::Key> keys;
    for (const QPushButton* button : activeProgramWindow()->findChildren<QPushButton*>()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && (dice_.chance(0.2) || (button->isVisible() && button->isEnabled())))
            keys.push_back(mnemonic[0].key());
    }
    if (keys.empty() || dice_.chance(0.1)) {
        keys.push_back(static_cast<Qt::Key>(
            dice_.chance(0.8) ? dice_.between(Qt::Key_A, Qt::Key_Z) : dice_.between(Qt::Key_0, Qt::Key_9)));
    }
    const Qt::Key key = dice_.pick(keys);
    QWidget* target = keyTarget();
    note(QStringLiteral("Alt+%1 in %2").arg(QKeySequence(key).toString(), describe(target)));
    accessKey(target, key);
    closePopups();
}

// Two access keys of the active window within the time that Qt's own access
// key takes to click (about 100 ms), as quick fingers give them. The second
// comes on its own time, not once the program is done with the first, so it
// may find a message box that the first opened, or the window gone. Mostly a
// key that stays in the window (Help, Solution) and then one that leaves it
// (Exit, a jump), as a learner who has read enough does.
void StressRun::accessKeyPair()
{
    QWidget* window = activeProgramWindow();
    const std::vector<QPushButton*> keyed = keyedButtons(window);
    const auto draw = [this, &keyed](bool leaving) {
        std::vector<QPushButton*> preferred;
        std::copy_if(keyed.begin(), keyed.end(), std::back_inserter(preferred),
            [leaving](const QPushButton* button) { return isJumpButton(button) == leaving; });
        const QPushButton* button = dice_.pick(!preferred.empty() && dice_.chance(0.7) ? preferred : keyed);
        return QKeySequence::mnemonic(button->text())[0].key();
    };
    const Qt::Key first = draw(false);
    const Qt::Key second = draw(true);
    const int gap = dice_.between(0, 100);
    // The second key goes to the window it was meant for, or, as the window
    // system routes it, to whatever window has the focus by then.
    const bool toFocusWindow = dice_.chance(0.3);
    note(QStringLiteral("%1 and %2 ms later %3 in %4")
             .arg(keyName(first, Qt::AltModifier))
             .arg(gap)
             .arg(keyName(second, Qt::AltModifier), window->objectName()));
    const QPointer<QWindow> aimed = window->windowHandle();
    bool secondSent = false;
    QObject clock;
    QTimer::singleShot(gap, &clock, [&] {
        QWindow* to = toFocusWindow || !aimed || !aimed->isVisible() ? QGuiApplication::focusWindow() : aimed.data();
        trail_.amend(QStringLiteral(", %1 to %2").arg(keyName(second, Qt::AltModifier), describe(widgetOf(to))));
        if (to)
            strokeOnWindow(to, second, Qt::AltModifier);
        secondSent = true;
    });
    strokeOnWindow(aimed, first, Qt::AltModifier);
    if (!QTest::qWaitFor([&secondSent] { return secondSent; }, 5000))
        fault(QStringLiteral("the second access key was not sent 5 s after the first"));
    finishAnimatedClicks();
    closePopups();
}

// Alt and the access key of a menu title; then an item by its key, Down and
// Enter, or Escape.
void StressRun::menuKey()
{
    const QList<QAction*> titles = activeProgramWindow()->findChild<QMenuBar*>()->actions();
    const QAction* title = titles[dice_.below(int(titles.size()))];
    const Qt::Key key = QKeySequence::mnemonic(title->text())[0].key();
    QWidget* target = keyTarget();
    note(QStringLiteral("Alt+%1 for the menu %2 in %3")
             .arg(QKeySequence(key).toString(), shown(title->text()), describe(target)));
    accessKey(target, key);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 200)) {
        trail_.amend(QStringLiteral(", no menu opened"));
        return;
    }
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const int choice = dice_.below(3);
    if (choice == 0 && popup && !popup->actions().isEmpty()) {
        const QAction* item = popup->actions().front();
        trail_.amend(QStringLiteral(", the item %1 by its key").arg(shown(item->text())));
        const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
        if (!mnemonic.isEmpty())
            QTest::keyClick(popup, mnemonic[0].key());
    } else if (choice == 1) {
        trail_.amend(QStringLiteral(", Down and Enter"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
        if (QApplication::activePopupWidget())
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    }
    settle();
    closePopups();
}

void StressRun::onTop()
{
    auto* item = exerciseWindow()->findChild<QAction*>(QStringLiteral("mnuOntop"));
    note(QStringLiteral("On&Top of %1 (%2)")
             .arg(exerciseWindow()->objectName(),
                 item->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked")));
    item->trigger();
}

void StressRun::aboutItem()
{
    note(QStringLiteral("&About... of the menu"));
    program().window<MainMenu>()->aboutAction_->trigger();
}

void StressRun::clickInformation()
{
    note(QStringLiteral("click the About window's information picture"));
    click(program().window<AboutWindow>()->informationPicture_);
}

void StressRun::typeEvent()
{
    const QString text = randomShortText(dice_);
    note(QStringLiteral("type %1 into %2").arg(shown(text), describe(keyTarget())));
    type(text);
}

// Text committed by an input method: a whole string at once, or stroke by
// stroke as a compose key gives it.
void StressRun::inputMethod()
{
    QWidget* target = keyTarget();
    const QString text
        = dice_.chance(0.4) ? randomPiece(dice_, TextKind(dice_.below(textKindCount))) : randomShortText(dice_);
    const bool byStroke = dice_.chance(0.3);
    note(QStringLiteral("commit %1%2 into %3")
             .arg(shown(text), byStroke ? QStringLiteral(" stroke by stroke") : QString(), describe(target)));
    if (!byStroke) {
        commit(target, text);
        return;
    }
    for (const QString& stroke : keyStrokes(text)) {
        QWidget* now = keyTarget();
        if (!now || !now->testAttribute(Qt::WA_InputMethodEnabled))
            return;
        commit(now, stroke);
        QCoreApplication::processEvents();
    }
}

void StressRun::pasteEvent()
{
    QWidget* target = keyTarget();
    const QString text = randomShortText(dice_);
    note(QStringLiteral("paste %1 into %2").arg(shown(text), describe(target)));
    paste(target, text);
}

// A few thousand characters at once, or some hundreds typed.
void StressRun::longText()
{
    QWidget* target = textBoxInFocus();
    const int way = dice_.below(3);
    const int pieces = way == 2 ? dice_.between(300, 1000) : dice_.between(1000, 4000);
    const QString text = randomText(dice_, TextKind::Mixed, pieces);
    static const std::array<const char*, 3> ways { "paste", "commit", "type" };
    note(QStringLiteral("%1 a long text %2 into %3")
             .arg(QLatin1String(ways[std::size_t(way)]), shown(text), describe(target)));
    if (way == 0)
        paste(target, text);
    else if (way == 1)
        commit(target, text);
    else
        type(text);
}

void StressRun::editKey()
{
    struct EditKey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const std::vector<EditKey> keys {
        { Qt::Key_Backspace, Qt::NoModifier, "Backspace" },
        { Qt::Key_Delete, Qt::NoModifier, "Delete" },
        { Qt::Key_Left, Qt::NoModifier, "Left" },
        { Qt::Key_Right, Qt::NoModifier, "Right" },
        { Qt::Key_Up, Qt::NoModifier, "Up" },
        { Qt::Key_Down, Qt::NoModifier, "Down" },
        { Qt::Key_Home, Qt::NoModifier, "Home" },
        { Qt::Key_End, Qt::NoModifier, "End" },
        { Qt::Key_PageUp, Qt::NoModifier, "PageUp" },
        { Qt::Key_PageDown, Qt::NoModifier, "PageDown" },
        { Qt::Key_Escape, Qt::NoModifier, "Escape" },
        { Qt::Key_Space, Qt::NoModifier, "Space" },
        { Qt::Key_Insert, Qt::NoModifier, "Insert" },
        { Qt::Key_F1, Qt::NoModifier, "F1" },
        { Qt::Key_A, Qt::ControlModifier, "Ctrl+A" },
        { Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z" },
        { Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y" },
        { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z" },
        { Qt::Key_X, Qt::ControlModifier, "Ctrl+X" },
        { Qt::Key_C, Qt::ControlModifier, "Ctrl+C" },
        { Qt::Key_V, Qt::ControlModifier, "Ctrl+V" },
        { Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace" },
        { Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Delete" },
        { Qt::Key_Home, Qt::ShiftModifier, "Shift+Home" },
        { Qt::Key_End, Qt::ShiftModifier, "Shift+End" },
        { Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Left" },
        { Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab" },
    };
    const EditKey& key = keys[std::size_t(dice_.below(int(keys.size())))];
    note(QString::fromLatin1(key.name) + QStringLiteral(" in ") + describe(keyTarget()));
    keyClick(key.key, key.modifiers);
}

void StressRun::tab()
{
    const bool back = dice_.chance(0.4);
    note((back ? QStringLiteral("Shift+Tab in ") : QStringLiteral("Tab in ")) + describe(keyTarget()));
    keyClick(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
}

void StressRun::enter()
{
    struct EnterKey {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const std::vector<EnterKey> keys {
        { Qt::Key_Return, Qt::NoModifier, "Enter" },
        { Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter" },
        { Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter" },
        { Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+keypad Enter" },
        { Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter" },
    };
    const EnterKey& key = keys[std::size_t(dice_.chance(0.6) ? 0 : dice_.below(int(keys.size())))];
    note(QString::fromLatin1(key.name) + QStringLiteral(" in ") + describe(keyTarget()));
    keyClick(key.key, key.modifiers);
}

void StressRun::clickGap()
{
    std::vector<QPlainTextEdit*> open;
    for (QPlainTextEdit* gap : program().window<GapTextWindow>()->gapBoxes_) {
        if (gap->isEnabled())
            open.push_back(gap);
    }
    if (open.empty()) {
        note(QStringLiteral("click a gap: every gap is done"));
        return;
    }
    QPlainTextEdit* gap = dice_.pick(open);
    note(QStringLiteral("click into ") + describe(gap));
    click(gap->viewport());
}

void StressRun::pickPerson()
{
    QComboBox* persons = program().window<GapTextWindow>()->personBox_;
    const int index = dice_.below(persons->count());
    note(QStringLiteral("pick %1 from the person list").arg(shown(persons->itemText(index))));
    emit persons->activated(index);
}

void StressRun::typePerson()
{
    QLineEdit* field = program().window<GapTextWindow>()->personBox_->lineEdit();
    const QString text = dice_.chance(0.5) ? exerciseWords[dice_.below(8)] : randomShortText(dice_);
    note(QStringLiteral("type %1 into the person list's field").arg(shown(text)));
    click(field);
    type(text);
}

void StressRun::clickBox()
{
    QWidget* box = dice_.pick(textBoxes());
    note(QStringLiteral("click into ") + describe(box));
    click(clickSurface(box));
}

void StressRun::activate()
{
    QWidget* window = dice_.pick(openWindows());
    note(QStringLiteral("activate ") + window->objectName());
    window->activateWindow();
}

// The learner gives the answer the window expects: into the box, replacing
// what is there, by one of the ways text arrives, then Enter or Next.
void StressRun::answer()
{
    const Expectation expected = *expectation();
    enum class Way { AidKeys, Decomposed, Paste, Commit };
    static const std::array<const char*, 4> wayNames { "by keys", "decomposed by keys", "by paste",
        "as committed text" };
    // Text with one of the aid's keys in it cannot be typed key by key.
    const Way way = containsAidKey(expected.text) ? Way(2 + dice_.below(2)) : Way(dice_.below(4));
    enum class Submit { Enter, KeypadEnter, Next, AccessKey };
    static const std::array<const char*, 4> submitNames { "Enter", "keypad Enter", "click Next", "Alt+N" };
    const double submitDraw = dice_.unit();
    const Submit submit = submitDraw < 0.45 ? Submit::Enter
        : submitDraw < 0.7                  ? Submit::KeypadEnter
        : submitDraw < 0.95                 ? Submit::Next
                                            : Submit::AccessKey;
    note(QStringLiteral("answer %1 into %2 %3, then %4")
             .arg(shown(expected.text), describe(expected.box), QLatin1String(wayNames[std::size_t(way)]),
                 QLatin1String(submitNames[std::size_t(submit)])));

    bringToFront(expected.window);
    if (QApplication::focusWidget() != expected.box) {
        click(clickSurface(expected.box));
        settle();
    }
    // Entering the box may have run the window's reactions (exercise 5 tests
    // the gap it leaves): the answer is for the box the window now expects.
    const std::optional<Expectation> now = expectation();
    if (!now || now->box != expected.box || now->text != expected.text || QApplication::focusWidget() != expected.box) {
        trail_.amend(QStringLiteral(", the window moved on"));
        ++totals_.answersOvertaken;
        return;
    }
    QTest::keyClick(expected.box, Qt::Key_A, Qt::ControlModifier);
    switch (way) {
    case Way::AidKeys:
        type(byAidKeys(dice_, expected.text));
        break;
    case Way::Decomposed:
        type(expected.text.normalized(QString::NormalizationForm_D));
        break;
    case Way::Paste:
        paste(expected.box, expected.text);
        break;
    case Way::Commit:
        commit(expected.box, expected.text);
        break;
    }
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != expected.box) {
        trail_.amend(QStringLiteral(", the focus left the box"));
        ++totals_.answersOvertaken;
        return;
    }
    ++totals_.answersGiven;
    switch (submit) {
    case Submit::Enter:
        QTest::keyClick(expected.box, Qt::Key_Return);
        break;
    case Submit::KeypadEnter:
        QTest::keyClick(expected.box, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Submit::Next:
        click(expected.next);
        break;
    case Submit::AccessKey:
        accessKey(expected.box, Qt::Key_N);
        break;
    }
}

// ---------------------------------------------------------------------------
// Real message boxes

// Far longer than the learner takes (up to 300 ms), far shorter than a hang.
constexpr int boxBoundMs = 5000;

// What the learner does while a message box is open, drawn when it opens: a
// try at the box or at a window that it blocks, and last the answer.
struct StressRun::BoxStep {
    enum class Kind { KeyOnBox, KeyOnWindow, ClickOnWindow, Answer };
    Kind kind;
    int after;  // ms after the step before
    QPointer<QWidget> window;  // the box, or a window that it blocks
    Qt::Key key = Qt::Key_unknown;  // an answer without a key is a click on OK
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QPoint point;  // where a click lands
    QString name;  // as the trail shows it
};

struct StressRun::BoxVisit {
    QPointer<QWidget> box;  // as a plain widget, which it stays while it is destroyed
    QPointer<QWidget> over;  // the window that the box stands over
    std::vector<BoxStep> steps;
    QElapsedTimer open;
    bool answered = false;
    bool givenUp = false;  // closed by the run, as no answer closed it
    QStringList log;
};

// The message that the program has just given, shown in a real box over its
// window as the program's own notifier shows it. The learner answers it after
// a while, perhaps trying the box and the windows it blocks first; the box's
// event loop runs all that, and whatever else comes meanwhile.
void StressRun::showInBox()
{
    const RecordingNotifier::Message message = session_->notifier.messages.back();
    BoxVisit visit;
    QObject steps;  // the learner's timers, which end with the box
    const BoxWatch watch(
        openWindows(),
        [this, &visit, &steps](QMessageBox* opened) {
            planBox(visit, opened);
            QTimer::singleShot(boxBoundMs, &steps, [this, &visit] {
                auto* box = qobject_cast<QMessageBox*>(visit.box.data());
                if (!box || !box->isVisible())
                    return;
                fault(QStringLiteral("box left unanswered: %1 still open %2 ms after it opened (%3)")
                          .arg(shown(box->text(), 30))
                          .arg(boxBoundMs)
                          .arg(visit.log.join(QStringLiteral(", "))));
                visit.givenUp = true;
                box->done(QMessageBox::Ok);
            });
            takeBoxStep(visit, steps, 0);
        },
        [this](const QString& what) { fault(what); });
    ++boxesOpen_;
    session_->boxes->message(message.text, message.style, message.title);
    --boxesOpen_;
    ++totals_.boxesShown;
    totals_.longestBoxMs = std::max(totals_.longestBoxMs, visit.open.isValid() ? visit.open.elapsed() : 0);
    trail_.amend(QStringLiteral(", a box: ")
        + (visit.log.isEmpty() ? QStringLiteral("nothing done") : visit.log.join(QStringLiteral(", "))));
    if (!watch.seen())
        fault(QStringLiteral("the message %1 showed no box").arg(shown(message.text, 30)));
    else if (!visit.answered && !visit.givenUp)
        fault(QStringLiteral("the message box %1 closed before the learner answered it").arg(shown(message.text, 30)));
    // The window manager gives the focus back to the window that the box stood over.
    if (!activeProgramWindow() && visit.over && isProgramWindow(visit.over))
        visit.over->activateWindow();
    QMetaObject::invokeMethod(
        &program(), [this] { checkAfterBox(); }, Qt::QueuedConnection);
}

void StressRun::planBox(BoxVisit& visit, QMessageBox* box)
{
    visit.box = box;
    visit.over = box->parentWidget();
    visit.open.start();
    // Most learners answer at once; some read the message first.
    const int answerAfter = dice_.chance(0.7) ? dice_.between(0, 10) : dice_.between(10, 300);
    std::vector<int> moments(std::size_t(dice_.chance(0.35) ? dice_.between(1, 3) : 0));
    for (int& moment : moments)
        moment = dice_.between(0, answerAfter);
    std::sort(moments.begin(), moments.end());
    int before = 0;
    for (const int moment : moments) {
        visit.steps.push_back(drawTry(box, moment - before));
        before = moment;
    }
    struct Answer {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const std::array<Answer, 5> answers { {
        { Qt::Key_Return, Qt::NoModifier, "Return" },
        { Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter" },
        { Qt::Key_Space, Qt::NoModifier, "Space" },
        { Qt::Key_Escape, Qt::NoModifier, "Escape" },
        { Qt::Key_unknown, Qt::NoModifier, "a click on OK" },
    } };
    const Answer& chosen = answers[std::size_t(dice_.below(int(answers.size())))];
    visit.steps.push_back({ BoxStep::Kind::Answer, answerAfter - before, box, chosen.key, chosen.modifiers, {},
        QString::fromLatin1(chosen.name) });
}

StressRun::BoxStep StressRun::drawTry(QMessageBox* box, int after)
{
    const auto letter = [this] {
        return static_cast<Qt::Key>(
            dice_.chance(0.8) ? dice_.between(Qt::Key_A, Qt::Key_Z) : dice_.between(Qt::Key_0, Qt::Key_9));
    };
    const std::vector<QWidget*> blocked = openWindows();
    const int kind = blocked.empty() ? 0 : dice_.below(4);
    if (kind == 0) {
        // Keys that answer no box with one button.
        const Qt::Key key = dice_.chance(0.2) ? Qt::Key_Tab : letter();
        const Qt::KeyboardModifiers modifiers
            = key != Qt::Key_Tab && dice_.chance(0.5) ? Qt::AltModifier : Qt::NoModifier;
        return { BoxStep::Kind::KeyOnBox, after, box, key, modifiers, {}, keyName(key, modifiers) + " on the box" };
    }
    QWidget* window = dice_.pick(blocked);
    if (kind == 1) {
        const std::vector<QPushButton*> keyed = keyedButtons(window);
        const Qt::Key key = keyed.empty() ? letter() : QKeySequence::mnemonic(dice_.pick(keyed)->text())[0].key();
        return { BoxStep::Kind::KeyOnWindow, after, window, key, Qt::AltModifier, {},
            keyName(key, Qt::AltModifier) + " on " + window->objectName() };
    }
    if (kind == 2) {
        static const std::array<Qt::Key, 5> keys { Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab,
            Qt::Key_Backspace };
        const Qt::Key key = dice_.chance(0.3) ? letter() : keys[std::size_t(dice_.below(int(keys.size())))];
        return { BoxStep::Kind::KeyOnWindow, after, window, key, Qt::NoModifier, {},
            keyName(key) + " on " + window->objectName() };
    }
    std::vector<QWidget*> targets;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && (qobject_cast<QPushButton*>(widget) || isTextBox(widget)))
            targets.push_back(widget);
    }
    if (targets.empty())
        return { BoxStep::Kind::ClickOnWindow, after, window, Qt::Key_unknown, Qt::NoModifier, window->rect().center(),
            "a click on " + window->objectName() };
    QWidget* target = dice_.pick(targets);
    return { BoxStep::Kind::ClickOnWindow, after, window, Qt::Key_unknown, Qt::NoModifier,
        target->mapTo(window, target->rect().center()), "a click on " + describe(target) };
}

// The learner's next step, once its moment comes; nothing more once the box
// has closed. An answer that leaves the box open is followed by Return.
void StressRun::takeBoxStep(BoxVisit& visit, QObject& steps, std::size_t index)
{
    QTimer::singleShot(visit.steps[index].after, &steps, [this, &visit, &steps, index] {
        if (!visit.box || !visit.box->isVisible())
            return;
        const BoxStep step = visit.steps[index];
        visit.log << step.name;
        if (step.kind != BoxStep::Kind::Answer) {
            ++totals_.boxTries;
            tryWhileBoxOpen(step);
            takeBoxStep(visit, steps, index + 1);
            return;
        }
        answerBox(visit, step);
        if (visit.box && visit.box->isVisible()) {
            visit.log.last() += QStringLiteral(" (the box stays open)");
            visit.steps.push_back(
                { BoxStep::Kind::Answer, 20, visit.box.data(), Qt::Key_Return, Qt::NoModifier, {}, "Return" });
            takeBoxStep(visit, steps, index + 1);
        }
    });
}

void StressRun::tryWhileBoxOpen(const BoxStep& step)
{
    if (!step.window)
        return;
    if (step.kind == BoxStep::Kind::ClickOnWindow)
        clickOnWindow(step.window, step.point);
    else
        strokeOnWindow(step.window->windowHandle(), step.key, step.modifiers);
}

void StressRun::answerBox(BoxVisit& visit, const BoxStep& step)
{
    auto* box = qobject_cast<QMessageBox*>(visit.box.data());
    // A key goes where the focus is: to the box once the window system has
    // made it the active window, until then to the window that it blocks.
    if (step.key != Qt::Key_unknown)
        strokeOnWindow(QGuiApplication::focusWindow(), step.key, step.modifiers);
    else if (QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr)
        clickOnWindow(box, ok->mapTo(box, ok->rect().center()));
    if (!visit.box || !visit.box->isVisible()) {
        visit.answered = true;
        ++totals_.boxAnswers[step.name];
    }
}

// Once the program has gone on after a box, all holds that holds between
// two events.
void StressRun::checkAfterBox()
{
    if (boxesOpen_ > 0)
        return;
    const QString broken = checkInvariants();
    if (!broken.isEmpty())
        fault(QStringLiteral("after a message box was answered: ") + broken);
}

// ---------------------------------------------------------------------------
// After each event

void StressRun::takeMessages(const char* eventName)
{
    RecordingNotifier& notifier = session_->notifier;
    const bool answering = qstrcmp(eventName, "answer") == 0;
    for (const RecordingNotifier::Message& message : notifier.messages) {
        ++totals_.messages;
        trail_.amend(QStringLiteral(" msg(%1) %2").arg(int(message.style)).arg(shown(message.text, 30)));
        if (isCompletion(message.text)) {
            if (answering)
                ++totals_.drillsCompleted[program().state().exerciseNo];
            else
                ++totals_.otherCompletions;
        }
    }
    totals_.beeps += std::uint64_t(notifier.beeps);
    notifier.messages.clear();
    notifier.beeps = 0;
}

void StressRun::noteVisits()
{
    for (QWidget* window : openWindows()) {
        QPointer<QWidget>& last = session_->lastSeen[window->objectName()];
        if (last != window) {
            ++totals_.windowsVisited[window->objectName()];
            last = window;
        }
    }
}

QString StressRun::checkInvariants()
{
    Program& p = program();
    QStringList broken;
    const auto expect = [&broken](bool holds, const QString& what) {
        if (!holds)
            broken << what;
    };

    // At most one of the menu and the exercise windows.
    QStringList navigated;
    for (WindowId id : navigatedWindows) {
        if (p.window(id))
            navigated << nameOf(id);
    }
    expect(navigated.size() <= 1,
        QStringLiteral("more than one of the menu and the exercise windows is open: ")
            + navigated.join(QLatin1Char(' ')));

    // The background stays open from the menu's first load until "&End" or
    // its close box; the menu's load opens it again.
    if (session_->ended)
        session_->backgroundExpected = false;
    expect(!session_->backgroundExpected || p.window<BackgroundWindow>(),
        QStringLiteral("the background window closed, though neither \"&End\" nor its close box closed it"));
    const bool menuOpened = p.window<MainMenu>() && session_->lastSeen[QStringLiteral("alap")] != p.window<MainMenu>();
    expect(
        !menuOpened || p.window<BackgroundWindow>(), QStringLiteral("the menu opened without the background window"));
    if (p.window<BackgroundWindow>())
        session_->backgroundExpected = true;

    // "&End" closes every window.
    if (session_->ended)
        expect(openWindows().empty(), QStringLiteral("windows are still open after \"&End\""));

    // The open exercise window is the exercise chosen.
    const int exercise = p.state().exerciseNo;
    expect(!p.window<ModalFormWindow>() || exercise == 1,
        QStringLiteral("h10d1 is open with exerciseNo %1").arg(exercise));
    expect(!p.window<SignQuestionWindow>() || exercise == 2 || exercise == 3,
        QStringLiteral("h10d4 is open with exerciseNo %1").arg(exercise));
    expect(!p.window<GapTextWindow>() || exercise == 5, QStringLiteral("d5 is open with exerciseNo %1").arg(exercise));

    // The counters stay in their ranges.
    const auto inRange = [&expect](const char* name, int value, int low, int high) {
        expect(value >= low && value <= high,
            QStringLiteral("%1 is %2, outside %3 to %4").arg(QLatin1String(name)).arg(value).arg(low).arg(high));
    };
    inRange("exerciseNo", exercise == 5 ? 4 : exercise, 0, 4);
    const GapTextState& gaps = p.gapTextState();
    inRange("exercise 5 gapIndex", gaps.gapIndex, 0, 23);
    inRange("exercise 5 doneCount", gaps.doneCount, 0, 24);
    inRange("exercise 5 person", gaps.person, 0, 2);
    inRange("exercise 5 typedFlag", gaps.typedFlag, 0, 1);
    const ModalFormState& modalForm = p.modalFormState();
    inRange("exercise 1 itemIndex", modalForm.itemIndex, 0, 77);
    inRange("exercise 1 itemTotal", modalForm.itemTotal, 0, 78);
    inRange("exercise 1 doneCount", modalForm.doneCount, 0, modalForm.itemTotal);
    inRange("exercise 1 wrongFlag", modalForm.wrongFlag, 0, 1);
    inRange("exercise 1 plusMode", modalForm.plusMode, 0, 1);
    const SignQuestionState& signs = p.signQuestionState();
    inRange("exercises 2/3 itemIndex", signs.itemIndex, 0, 32);
    inRange("exercises 2/3 itemTotal", signs.itemTotal, 0, 33);
    inRange("exercises 2/3 doneCount", signs.doneCount, 0, signs.itemTotal);
    inRange("exercises 2/3 plusMode", signs.plusMode, 0, 1);
    inRange("exercises 2/3 signChoice", signs.signChoice, 0, 1);

    // The focus is in a window of the program that the learner can use.
    if (QWidget* focus = QApplication::focusWidget()) {
        QWidget* window = focus->window();
        expect(isProgramWindow(window) && window->isVisible() && window->isEnabled(),
            QStringLiteral("the focus is in %1, not in an open, enabled window of the program").arg(describe(focus)));
        expect(focus->isVisible() && focus->isEnabled(),
            QStringLiteral("the focus is on %1, which is hidden or disabled").arg(describe(focus)));
    }

    // Nothing is left modal, no menu is left open, no window of its own shows.
    if (QWidget* modalWidget = QApplication::activeModalWidget())
        broken << QStringLiteral("%1 is left modal").arg(describe(modalWidget));
    if (QWidget* popup = QApplication::activePopupWidget())
        broken << QStringLiteral("the popup %1 is left open").arg(describe(popup));
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !isProgramWindow(window))
            broken << QStringLiteral("a window that is none of the program's shows: %1 %2")
                          .arg(describe(window), shown(window->windowTitle()));
    }
    return broken.join(QStringLiteral("; "));
}

}  // namespace

// ---------------------------------------------------------------------------

class TestStress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void run_data();
    void run();
    void cleanupTestCase();

private:
    Settings settings_;
    Trail trail_;
    std::unique_ptr<Watchdog> watchdog_;
    Totals totals_;
    QElapsedTimer clock_;
};

void TestStress::initTestCase()
{
    settings_ = readSettings();
    totals_.eventsPerSeed = settings_.eventsPerSeed;
    previousHandler = qInstallMessageHandler(countWarning);
    listenForLastWords(trail_);
    watchdog_ = std::make_unique<Watchdog>(std::chrono::seconds(settings_.hangSeconds));
    clock_.start();
}

void TestStress::run_data()
{
    QTest::addColumn<quint64>("seed");
    for (std::uint64_t seed : settings_.seeds)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64(seed);
}

void TestStress::run()
{
    QFETCH(quint64, seed);
    totals_.seeds.push_back(seed);
    QString fault;
    {
        StressRun stress(seed, settings_, trail_, *watchdog_, totals_);
        fault = stress.run(settings_.eventsPerSeed);
    }
    watchdog_->rest();
    if (!fault.isEmpty()) {
        totals_.faults.push_back(fault.section(QLatin1Char('\n'), 0, 0));
        QFAIL(qPrintable(fault));
    }
}

void TestStress::cleanupTestCase()
{
    watchdog_.reset();
    stopListeningForLastWords();
    qInstallMessageHandler(previousHandler);
    const auto line = [](const QString& text) { std::printf("%s\n", qPrintable(text)); };
    const auto counts = [](const auto& map) {
        QStringList parts;
        for (const auto& [name, count] : map)
            parts << QStringLiteral("%1 %2").arg(name).arg(count);
        return parts.join(QStringLiteral(", "));
    };
    QStringList seeds;
    for (std::uint64_t seed : totals_.seeds)
        seeds << QString::number(seed);
    line(QStringLiteral("== Stress run =="));
    line(QStringLiteral("seeds: %1 (%2 events each)").arg(seeds.join(QLatin1Char(' '))).arg(totals_.eventsPerSeed));
    line(QStringLiteral("events run: %1 in %2 program runs, %3 s")
             .arg(totals_.events)
             .arg(totals_.programs)
             .arg(double(clock_.elapsed()) / 1000.0, 0, 'f', 1));
    QStringList kinds;
    for (const auto& [name, count] : totals_.eventsByName)
        kinds << QStringLiteral("%1 %2 (%3 s)")
                     .arg(name)
                     .arg(count)
                     .arg(double(totals_.millisecondsByName[name]) / 1000.0, 0, 'f', 1);
    line(QStringLiteral("events by kind: ") + kinds.join(QStringLiteral(", ")));
    line(QStringLiteral("windows visited: ") + counts(totals_.windowsVisited));
    QStringList drills;
    for (const auto& [exercise, count] : totals_.drillsCompleted)
        drills << QStringLiteral("exercise %1: %2").arg(exercise).arg(count);
    line(QStringLiteral("drills completed: %1; completion messages after other events: %2")
             .arg(drills.isEmpty() ? QStringLiteral("none") : drills.join(QStringLiteral(", ")))
             .arg(totals_.otherCompletions));
    line(QStringLiteral("answers given: %1 (and %2 overtaken: the window moved on or the focus left the box)")
             .arg(totals_.answersGiven)
             .arg(totals_.answersOvertaken));
    line(QStringLiteral("messages recorded: %1, beeps: %2").arg(totals_.messages).arg(totals_.beeps));
    if (settings_.realBoxes) {
        line(QStringLiteral("message boxes shown: %1, the longest open %2 ms; answered by: %3; "
                            "learner events sent while a box was open: %4")
                 .arg(totals_.boxesShown)
                 .arg(totals_.longestBoxMs)
                 .arg(counts(totals_.boxAnswers))
                 .arg(totals_.boxTries));
    }
    {
        std::lock_guard lock(warningsMutex);
        QStringList distinct;
        for (const auto& [message, count] : warnings)
            distinct << QStringLiteral("  %1x %2").arg(count).arg(message.left(150));
        line(QStringLiteral("warnings from Qt: %1 distinct").arg(distinct.size()));
        for (const QString& warning : distinct)
            line(warning);
    }
    line(QStringLiteral("faults: %1").arg(totals_.faults.size()));
    for (const QString& fault : totals_.faults)
        line(QStringLiteral("  ") + fault);
    std::fflush(stdout);
}

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
