#include "common/files/ordinary_file.h"

#include <QDir>

#include <algorithm>

#include <windows.h>

namespace {

// Closes the handle however the reading ends.
class Handle {
public:
    explicit Handle(HANDLE handle)
        : m_handle(handle) {}
    ~Handle() { CloseHandle(m_handle); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

Result<FileStart> failure(const QString &reason) {
    return Result<FileStart>::failure(reason);
}

QString openFailure(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return FileReasons::missing();
    case ERROR_ACCESS_DENIED:
        return FileReasons::notPermitted();
    case ERROR_PIPE_BUSY:
        return FileReasons::notOrdinary();
    default:
        return FileReasons::cannotOpen(qt_error_string(int(error)));
    }
}

HANDLE openForReading(const QString &path) {
    const QString native = QDir::toNativeSeparators(path);
    // Others may go on reading and writing the file meanwhile, as with an ordinary open.
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder open too, so that it is named as a folder.
    return CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

Result<FileStart> readOrdinaryFile(const QString &path, qsizetype limit) {
    const HANDLE opened = openForReading(path);
    if (opened == INVALID_HANDLE_VALUE)
        return failure(openFailure(GetLastError()));
    const Handle file(opened);
    // What was opened is checked, not the path: a pipe or a device (CON, COM1) is no roster.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return failure(FileReasons::notOrdinary());
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(file.get(), &information))
        return failure(FileReasons::cannotOpen(qt_error_string(int(GetLastError()))));
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return failure(FileReasons::folder());

    // One byte past the limit tells whether the file goes on beyond it.
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        DWORD got = 0;
        const DWORD wanted = DWORD(std::min<qsizetype>(bytes.size() - filled, 1 << 20));
        if (!ReadFile(file.get(), bytes.data() + filled, wanted, &got, nullptr))
            return failure(FileReasons::readFailed(qt_error_string(int(GetLastError()))));
        if (got == 0)
            break;
        filled += got;
    }
    FileStart start;
    start.wholeFile = filled <= limit;
    bytes.truncate(std::min(filled, limit));
    start.bytes = std::move(bytes);
    return Result<FileStart>::success(std::move(start));
}
