/*
 * Makes text printable for the trail, and prints the last events to stderr when a run dies.
 * listenForLastWords() publishes one trail and hooks the fatal signals; from there a signal or a
 * sanitizer's death callback leads to sayLastWords(), which reads that trail.
 * stopListeningForLastWords() undoes this and must run before the trail is destroyed.
 */
#include "trail.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>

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

namespace stress {

QString shown(const QString& text, qsizetype limit)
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

// ---------------------------------------------------------------------------
// Last words

namespace {

std::atomic<const Trail*> lastWordsTrail { nullptr };
std::atomic<bool> lastWordsSaid { false };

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
    // The signal stays blocked while its handler runs, so this one arrives on return and meets the
    // action restored above.
    std::raise(signal);
}

}  // namespace

void sayLastWords(const char* why)
{
    // The first caller wins, so an abort after a sanitizer report prints nothing more.
    if (lastWordsSaid.exchange(true))
        return;
    const Trail* trail = lastWordsTrail.load();
    // Passing true avoids waiting for the trail's lock, which the interrupted thread may itself
    // hold.
    std::fprintf(stderr, "\nSTRESS FAULT: %s\n%s\nThe last events, oldest first:\n%s\n", why,
        trail ? trail->replay(true).c_str() : "", trail ? trail->text(true).c_str() : "  (none)\n");
    std::fflush(stderr);
}

void listenForLastWords(const Trail& trail)
{
    lastWordsTrail = &trail;
    for (std::size_t i = 0; i < fatalSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        // Listening twice without stopping would save onFatalSignal as its own predecessor.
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

}  // namespace stress
