#include "common/files/ordinary_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor however the reading ends.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() { ::close(m_fd); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

Result<FileStart> failure(const QString &reason) {
    return Result<FileStart>::failure(reason);
}

QString openFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileReasons::missing();
    case EACCES:
    case EPERM:
        return FileReasons::notPermitted();
    case ENXIO: // a socket, or a device with nothing behind it
    case ENODEV:
        return FileReasons::notOrdinary();
    default:
        return FileReasons::cannotOpen(qt_error_string(error));
    }
}

int openWithoutWaiting(const QByteArray &name) {
    // O_NONBLOCK: opening a pipe with no writer, or a device, returns at once rather than
    // waiting; it changes nothing for an ordinary file, whose reads never wait.
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

Result<FileStart> readOrdinaryFile(const QString &path, qsizetype limit) {
    const int fd = openWithoutWaiting(QFile::encodeName(path));
    if (fd < 0)
        return failure(openFailure(errno));
    const Descriptor file(fd);
    // What was opened is checked, not the path: the path may name something else by now.
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0)
        return failure(FileReasons::cannotOpen(qt_error_string(errno)));
    if (S_ISDIR(status.st_mode))
        return failure(FileReasons::folder());
    if (!S_ISREG(status.st_mode))
        return failure(FileReasons::notOrdinary());

    // One byte past the limit tells whether the file goes on beyond it.
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.fd(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(FileReasons::readFailed(qt_error_string(errno)));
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
