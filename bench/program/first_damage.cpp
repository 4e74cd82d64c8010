// The first paint of a program as the X server sees it, measured from outside the program:
//
//   kalmiseno_first_damage LAUNCH_NS PROGRAM [ARGUMENTS...]
//
// starts PROGRAM and prints "first_paint_ms N", the time from LAUNCH_NS (CLOCK_MONOTONIC, taken
// by the caller just before it started this) to the first X Damage event on a window of the
// program's own, then ends the program. A probe inside a program can only say when it asked for
// its first frame; the server's damage is when pixels really changed, whatever the toolkit does
// before and after, and it measures any program alike (a Qt program, a floor, Wine).
//
// A window counts as the program's when its _NET_WM_PID names the started process: the window
// manager's frames and other clients' windows do not. Wine runs a program in the process that
// was started, so its windows carry that process's id too.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The process id that the window's client says it belongs to, or 0.
pid_t windowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &data) == Success &&
        data != nullptr && format == 32 && items == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return pid;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
} // a window may go before we ask of it

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LAUNCH_NS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const long long launchNs = std::stoll(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "no X display with the Damage extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    // Every top-level window made from now on, before the program can make one.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const pid_t child = fork();
    if (child == 0) {
        // The program's own output is not ours to read, and Wine's helper processes would keep
        // a pipe that it inherited open long after the program ended.
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDOUT_FILENO);
        dup2(nothing, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    std::set<Window> watched;
    const auto watch = [&](Window window) {
        if (watched.insert(window).second) {
            XSelectInput(display, window, PropertyChangeMask | SubstructureNotifyMask);
            XDamageCreate(display, window, XDamageReportNonEmpty);
        }
    };
    double firstPaintMs = -1;
    while (firstPaintMs < 0) {
        if (XPending(display) == 0) {
            // Wait for the server, but look at the program at least ten times a second, so that
            // one that ends without painting is no hang.
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 100);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "the program ended before it painted\n");
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            watch(event.xcreatewindow.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // The program's own window, or a window inside one of its own.
            Window window = damage.drawable;
            for (int depth = 0; depth < 8 && window != root && window != 0; ++depth) {
                if (windowPid(display, window) == child) {
                    firstPaintMs = static_cast<double>(monotonicNs() - launchNs) / 1e6;
                    break;
                }
                Window parent = 0;
                Window rootReturn = 0;
                Window* children = nullptr;
                unsigned int count = 0;
                if (XQueryTree(display, window, &rootReturn, &parent, &children, &count) == 0)
                    break;
                if (children != nullptr)
                    XFree(children);
                window = parent;
            }
            XDamageSubtract(display, damage.damage, None, None);
        }
    }
    std::printf("first_paint_ms %.3f\n", firstPaintMs);
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
