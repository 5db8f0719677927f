#pragma once

#include <utility>

#include <unistd.h>

namespace isles {

/// Owns one open file of the operating system.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : fd(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    explicit operator bool() const { return fd >= 0; }
    int get() const { return fd; }

    /// False if there was nothing to close or closing failed.
    bool close() { return fd >= 0 && ::close(std::exchange(fd, -1)) == 0; }

private:
    int fd = -1;
};

} // namespace isles
