// The least X program that does what a click in Kicktalk ends with: a window that takes the
// CLIPBOARD selection when a mouse button is let go over it and gives a paste its line. What any
// program costs from a release to a paste answered on this display, the floor that the clicks
// are measured against. It does what every owner of a selection does: it takes the selection at
// the time of the release and asks the server whether it got it (a request and its reply, as
// Qt's clipboard does), and answers TARGETS and UTF8_STRING. Its window is a top-level window
// like Qt's, with the events Qt asks for on one.
//
//   clipboard_floor      (a 200 x 100 window at the top left corner of the screen, until killed)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

int main() {
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "clipboard_floor: cannot open the X display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSetWindowAttributes attributes{};
    attributes.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask |
                            ButtonPressMask | ButtonReleaseMask | ButtonMotionMask |
                            EnterWindowMask | LeaveWindowMask | PointerMotionMask |
                            PropertyChangeMask | FocusChangeMask;
    const Window window = XCreateWindow(display, root, 0, 0, 200, 100, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWEventMask, &attributes);
    XStoreName(display, window, "clipboard_floor");
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    XMapWindow(display, window);
    XFlush(display);

    const char *line = "1st  0:00  みなとFC  斉藤　陸  ゴ～ル！";
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ButtonRelease) {
            XSetSelectionOwner(display, clipboard, window, event.xbutton.time);
            if (XGetSelectionOwner(display, clipboard) != window)
                std::fprintf(stderr, "clipboard_floor: the clipboard was not taken\n");
        } else if (event.type == SelectionRequest) {
            const XSelectionRequestEvent &request = event.xselectionrequest;
            XSelectionEvent answer{};
            answer.type = SelectionNotify;
            answer.requestor = request.requestor;
            answer.selection = request.selection;
            answer.target = request.target;
            answer.time = request.time;
            answer.property = request.property;
            if (request.target == utf8) {
                XChangeProperty(display, request.requestor, request.property, utf8, 8,
                                PropModeReplace, reinterpret_cast<const unsigned char *>(line),
                                int(std::strlen(line)));
            } else if (request.target == targets) {
                const Atom offered[] = {targets, utf8};
                XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32,
                                PropModeReplace, reinterpret_cast<const unsigned char *>(offered),
                                2);
            } else {
                answer.property = None;
            }
            XSendEvent(display, request.requestor, False, NoEventMask,
                       reinterpret_cast<XEvent *>(&answer));
            XFlush(display);
        }
    }
}
