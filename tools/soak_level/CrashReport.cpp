/*
 * Prints one line on standard error when the process dies, whether by signal or through the
 * sanitizer callback. reportDeaths prepares the text and hooks both routes, setFrame keeps the
 * frame number current, and report joins the pieces at death.
 */
#include "CrashReport.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

// The sanitizers' runtime, when the program is built with one, calls this back before it ends
// the process after a report.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace soak {
namespace {

// Fixed buffers filled in advance, since a signal handler must not allocate or format; longer text
// is cut to fit.
char g_prefix[512];
char g_suffix[1024];
std::atomic<int> g_frame{0};
std::atomic<bool> g_reported{false};

// Only async-signal-safe calls from here on.
void put(const char* text) {
    // write may accept only part of the text, so the loop resumes after the bytes taken and gives
    // up on an error.
    for (std::size_t left = std::strlen(text); left > 0;) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

void putNumber(long value) {
    char digits[24];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the smallest long from overflowing. Digits fill from
    // the right: -120 stores 0, 2, 1, then the sign.
    unsigned long rest = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[--i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0 && i > 1);
    if (negative) digits[--i] = '-';
    put(digits + i);
}

void report(const char* how) {
    // A sanitizer report can be followed by an abort; the exchange lets just the first caller
    // print.
    if (g_reported.exchange(true)) return;
    put(g_prefix);
    put(": died in frame ");
    putNumber(g_frame.load());
    put(" (");
    put(how);
    put(")");
    put(g_suffix);
}

void onSanitizerDeath() { report("sanitizer report above"); }

// The raised signal normally stays blocked until this handler returns, then the restored default
// action ends the process with that signal.
void onSignal(int signal) {
    report(signal == SIGTERM ? "stopped from outside: the run took too long"
           : signal == SIGABRT ? "aborted"
                               : "crashed");
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

void reportDeaths(const std::string& what, const std::string& script) {
    std::snprintf(g_prefix, sizeof g_prefix, "soak: %s", what.c_str());
    std::snprintf(g_suffix, sizeof g_suffix, "; its input: %s\n", script.c_str());
    // The weak symbol is null when no sanitizer runtime is linked in.
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(onSanitizerDeath);
    for (int signal : {SIGABRT, SIGTERM, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        // A sanitizer's own handler stays: it writes the report, then the callback above runs.
        if (current.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

void setFrame(int frame) { g_frame.store(frame); }

}  // namespace soak
