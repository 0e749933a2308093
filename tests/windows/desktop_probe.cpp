// What the real-window tests ask of Windows itself on Wine's virtual desktop, where Wine draws
// the windows' frames as Windows does:
//   desktop_probe taskbar <height>  shows a taskbar of that height along the bottom of the
//                                   screen, prints the work area that Windows then gives
//                                   ("work area <left> <top> <right> <bottom>") and stays until
//                                   it is ended;
//   desktop_probe window <title>    prints where the visible top-level window of that title
//                                   stands ("frame <left> <top> <right> <bottom> client <left>
//                                   <top> <right> <bottom>"), frame and client area.
// In device pixels, which are the X screen's on the virtual desktop. Wine's own taskbar is
// 28 pixels high at 150 %; Windows 10's is 60 and Windows 11's 72. Wine's virtual desktop takes
// its work area from the first visible window of the taskbar's class.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

int showTaskbar(int height) {
    WNDCLASSW taskbarClass{};
    taskbarClass.lpfnWndProc = DefWindowProcW;
    taskbarClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
    taskbarClass.lpszClassName = L"Shell_TrayWnd";
    if (!RegisterClassW(&taskbarClass))
        return 1;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int bottom = GetSystemMetrics(SM_CYSCREEN);
    if (!CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"Shell_TrayWnd", L"",
                         WS_POPUP | WS_VISIBLE, 0, bottom - height, width, height, nullptr, nullptr,
                         nullptr, nullptr))
        return 1;
    // A display change makes Windows work out its monitors, and their work areas, again.
    ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return 1;
    const RECT &work = monitor.rcWork;
    std::printf("work area %ld %ld %ld %ld\n", work.left, work.top, work.right, work.bottom);
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

int printWindow(const wchar_t *title) {
    const HWND window = FindWindowW(nullptr, title);
    RECT frame;
    RECT client;
    POINT origin{0, 0};
    if (!window || !IsWindowVisible(window) || !GetWindowRect(window, &frame) ||
        !GetClientRect(window, &client) || !ClientToScreen(window, &origin))
        return 1;
    std::printf("frame %ld %ld %ld %ld client %ld %ld %ld %ld\n", frame.left, frame.top,
                frame.right, frame.bottom, origin.x, origin.y, origin.x + client.right,
                origin.y + client.bottom);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    // The device's pixels, not ones scaled for a program that knows nothing of scaling.
    SetProcessDPIAware();
    if (argc == 3 && std::wcscmp(argv[1], L"taskbar") == 0)
        return showTaskbar(std::wcstol(argv[2], nullptr, 10));
    if (argc == 3 && std::wcscmp(argv[1], L"window") == 0)
        return printWindow(argv[2]);
    std::fprintf(stderr, "usage: desktop_probe taskbar <height> | window <title>\n");
    return 2;
}
