// Starts a program on the X display and prints how long its window took to appear and how much
// memory the program holds once the window is up:
//
//   startup_probe <program> [arguments...]
//   -> mapped_ms=41.2 painted_ms=48.9 rss_kib=52100 title=Kicktalk
//
// Times are taken on the monotonic clock from just before the program is started. "mapped" is
// the moment its first top-level window is mapped (no window manager runs on the benchmark's
// display, so a mapped window is on screen at once); "painted" is the first drawing into that
// window after it was mapped. The resident set size (VmRSS) is read once the program has gone
// idle, that is when its CPU time stops growing. The program is then ended.
#include "bench/proc_field.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr double DeadlineMs = 30000;

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

[[noreturn]] void fail(const char *what, pid_t child) {
    std::fprintf(stderr, "startup_probe: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

std::optional<long> windowPid(Display *display, Window window) {
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        !data)
        return std::nullopt;
    std::optional<long> pid;
    if (format == 32 && count == 1)
        pid = long(*reinterpret_cast<unsigned long *>(data));
    XFree(data);
    return pid;
}

std::string windowTitle(Display *display, Window window) {
    XTextProperty property{};
    std::string title;
    if (XGetWMName(display, window, &property) && property.value) {
        title.assign(reinterpret_cast<char *>(property.value), property.nitems);
        XFree(property.value);
    }
    return title;
}

// Waits up to `timeoutMs` for the next X event; false when none came.
bool nextEvent(Display *display, XEvent &event, double timeoutMs) {
    if (!XPending(display)) {
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, int(timeoutMs) + 1) <= 0)
            return false;
    }
    if (!XPending(display))
        return false;
    XNextEvent(display, &event);
    return true;
}

// User plus system CPU time of a process, in clock ticks.
long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name in parentheses may hold blanks; the fields after it are plain.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::atol(field.c_str());
        if (i == 15)
            stime = std::atol(field.c_str());
    }
    return utime + stime;
}

void waitUntilIdle(pid_t pid) {
    const double deadline = nowMs() + 5000;
    long last = cpuTicks(pid);
    int quiet = 0;
    while (quiet < 4 && nowMs() < deadline) {
        usleep(50000);
        const long ticks = cpuTicks(pid);
        quiet = ticks == last ? quiet + 1 : 0;
        last = ticks;
    }
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe <program> [arguments...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the X display", 0);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        fail("the X server has no DAMAGE extension", 0);
    // A window may be gone before it is looked at; such errors are of no interest here.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double started = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    Window window = None;
    double mappedMs = 0, paintedMs = 0;
    while (paintedMs == 0) {
        const double left = started + DeadlineMs - nowMs();
        if (left <= 0)
            fail("no window appeared within 30 s", child);
        if (waitpid(child, nullptr, WNOHANG) == child)
            fail("the program ended before its window appeared", 0);
        XEvent event;
        if (!nextEvent(display, event, std::min(left, 100.0)))
            continue;
        if (event.type == CreateNotify) {
            // Watched from its creation, so that no drawing is missed however fast it follows
            // the mapping.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        } else if (event.type == MapNotify && window == None && !event.xmap.override_redirect &&
                   windowPid(display, event.xmap.window) == long(child)) {
            mappedMs = nowMs() - started;
            window = event.xmap.window;
        } else if (event.type == damageEvent + XDamageNotify &&
                   reinterpret_cast<XDamageNotifyEvent &>(event).drawable == window) {
            paintedMs = nowMs() - started;
        }
    }

    waitUntilIdle(child);
    const long rss = procField(child, "status", "VmRSS:");
    const std::string title = windowTitle(display, window);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    std::printf("mapped_ms=%.1f painted_ms=%.1f rss_kib=%ld title=%s\n", mappedMs, paintedMs, rss,
                title.c_str());
    return 0;
}
