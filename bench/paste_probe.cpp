// Clicks and keys on the X display as a person gives them, and times from outside how long the
// program under the pointer takes until a paste is answered:
//
//   paste_probe click [--pid PID] [--gap MS] [--watch] ROUNDS X,Y [X,Y ...]
//   -> one line a click: paste_ms=1.93 written=4096 [idle_ms=0.21 idle_longest_ms=0.64]
//   paste_probe key KEYSYM
//   -> answered_ms=12.4
//
// A click presses the mouse button over the next point (they are taken in turn), lets it go
// 40 ms later, waits until some client takes the CLIPBOARD selection and then asks for the
// selection's text, as a paste does: paste_ms runs from the release to the text received.
// Releases follow each other `--gap` ms apart (1000 unless told). With `--pid`, written is how
// many bytes that process caused to be written to storage from this click to the next
// (write_bytes of /proc/PID/io, counted as pages are first dirtied). With `--watch`, the time
// between clicks is spent pasting again and again, 2 ms apart, and idle_ms and idle_longest_ms
// are the median and the longest time such a paste waited: what anything the program does
// between clicks (a save to disk) keeps a paste waiting.
//
// A key presses and lets go the key, then for a second asks for the CLIPBOARD's text again and
// again: the program that owns it answers only between its tasks, so the paste that waits the
// longest is the one asked while the key's work kept the program busy. answered_ms runs from the
// press to that paste's answer.
#include "bench/proc_field.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr double DeadlineMs = 10000;
constexpr int PressMs = 40;
constexpr int WatchPauseMs = 2;
constexpr int KeyWatchMs = 1000;

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "paste_probe: %s\n", what);
    std::exit(1);
}

void sleepMs(double ms) {
    if (ms > 0)
        usleep(useconds_t(ms * 1000));
}

struct Point {
    int x = 0;
    int y = 0;
};

class Probe {
public:
    Probe() {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            fail("cannot open the X display");
        int fixesError = 0, major = 0, minor = 0, base = 0, xtestError = 0;
        if (!XFixesQueryExtension(m_display, &m_fixesEvent, &fixesError))
            fail("the X server has no XFIXES extension");
        if (!XTestQueryExtension(m_display, &base, &xtestError, &major, &minor))
            fail("the X server has no XTEST extension");
        m_clipboard = XInternAtom(m_display, "CLIPBOARD", False);
        m_utf8 = XInternAtom(m_display, "UTF8_STRING", False);
        m_property = XInternAtom(m_display, "PASTE_PROBE", False);
        const Window root = DefaultRootWindow(m_display);
        m_window = XCreateSimpleWindow(m_display, root, 0, 0, 1, 1, 0, 0, 0);
        XFixesSelectSelectionInput(m_display, root, m_clipboard, XFixesSetSelectionOwnerNotifyMask);
        XSync(m_display, False);
    }
    ~Probe() { XCloseDisplay(m_display); }

    // Presses at `at`, and returns the time of the release once the selection has an owner
    // again and has answered a paste.
    double click(Point at) {
        XTestFakeMotionEvent(m_display, -1, at.x, at.y, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XSync(m_display, False);
        sleepMs(PressMs);
        drainEvents();
        const double released = nowMs();
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
        waitForEvent([this](const XEvent &event) {
            return event.type == m_fixesEvent + XFixesSelectionNotify;
        });
        paste();
        return released;
    }

    double key(const char *name) {
        const KeySym sym = XStringToKeysym(name);
        if (sym == NoSymbol)
            fail("no such key");
        const KeyCode code = XKeysymToKeycode(m_display, sym);
        drainEvents();
        const double pressed = nowMs();
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        double longest = 0, answered = 0;
        while (nowMs() < pressed + KeyWatchMs) {
            const double waited = paste();
            if (waited > longest) {
                longest = waited;
                answered = nowMs();
            }
            sleepMs(WatchPauseMs);
        }
        return answered - pressed;
    }

    // Asks for the CLIPBOARD's text and waits for it; returns how long that took.
    double paste() {
        const double asked = nowMs();
        XConvertSelection(m_display, m_clipboard, m_utf8, m_property, m_window, CurrentTime);
        XFlush(m_display);
        XEvent answer = waitForEvent([this](const XEvent &event) {
            return event.type == SelectionNotify && event.xselection.requestor == m_window;
        });
        if (answer.xselection.property == None)
            fail("the clipboard's owner gave no text");
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(m_display, m_window, m_property, 0, LONG_MAX / 4, True, AnyPropertyType,
                           &type, &format, &count, &after, &data);
        if (data)
            XFree(data);
        return nowMs() - asked;
    }

private:
    void drainEvents() {
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    template <typename Wanted> XEvent waitForEvent(Wanted wanted) {
        const double deadline = nowMs() + DeadlineMs;
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (wanted(event))
                    return event;
            }
            const double left = deadline - nowMs();
            if (left <= 0)
                fail("no answer from the clipboard within 10 s");
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            poll(&fd, 1, int(left) + 1);
        }
    }

    Display *m_display = nullptr;
    Window m_window = None;
    Atom m_clipboard = None;
    Atom m_utf8 = None;
    Atom m_property = None;
    int m_fixesEvent = 0;
};

long writtenBytes(long pid) {
    const long bytes = procField(pid, "io", "write_bytes:");
    if (bytes < 0)
        fail("cannot read the program's /proc/PID/io");
    return bytes;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int clicks(int argc, char *argv[]) {
    long pid = 0;
    double gapMs = 1000;
    bool watch = false;
    int i = 0;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (!std::strcmp(argv[i], "--watch"))
            watch = true;
        else if (!std::strcmp(argv[i], "--pid") && i + 1 < argc)
            pid = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--gap") && i + 1 < argc)
            gapMs = std::atof(argv[++i]);
        else
            fail("unknown option");
    }
    if (argc - i < 2)
        fail("usage: paste_probe click [--pid PID] [--gap MS] [--watch] ROUNDS X,Y [X,Y ...]");
    const int rounds = std::atoi(argv[i++]);
    std::vector<Point> points;
    for (; i < argc; ++i) {
        Point point;
        if (std::sscanf(argv[i], "%d,%d", &point.x, &point.y) != 2)
            fail("a point is X,Y");
        points.push_back(point);
    }

    Probe probe;
    long written = pid ? writtenBytes(pid) : 0;
    for (int round = 0; round < rounds; ++round) {
        const double released = probe.click(points[std::size_t(round) % points.size()]);
        const double pasteMs = nowMs() - released;
        std::vector<double> idle;
        while (nowMs() < released + gapMs - (PressMs + WatchPauseMs)) {
            if (watch) {
                idle.push_back(probe.paste());
                sleepMs(WatchPauseMs);
            } else {
                sleepMs(released + gapMs - PressMs - nowMs());
            }
        }
        std::printf("paste_ms=%.3f", pasteMs);
        if (pid) {
            const long now = writtenBytes(pid);
            std::printf(" written=%ld", now - written);
            written = now;
        }
        if (watch)
            std::printf(" idle_ms=%.3f idle_longest_ms=%.3f", median(idle),
                        idle.empty() ? 0 : *std::max_element(idle.begin(), idle.end()));
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    // A window may be gone before it is asked; such errors are of no interest here.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    if (argc >= 2 && !std::strcmp(argv[1], "click"))
        return clicks(argc - 2, argv + 2);
    if (argc == 3 && !std::strcmp(argv[1], "key")) {
        Probe probe;
        std::printf("answered_ms=%.3f\n", probe.key(argv[2]));
        return 0;
    }
    fail("usage: paste_probe click [--pid PID] [--gap MS] [--watch] ROUNDS X,Y [X,Y ...]\n"
         "       paste_probe key KEYSYM");
}
