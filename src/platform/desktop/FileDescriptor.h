// Owns an open file, pipe or device, and closes it.
#pragma once

#include <unistd.h>

#include <utility>

namespace brackwell {

// Owns at most one descriptor, with -1 for none. Assignment takes its argument by value and swaps,
// so the old descriptor is closed as that argument goes; a move leaves -1 behind.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : number(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() {
        if (isOpen()) {
            close(number);
        }
    }

    bool isOpen() const { return number >= 0; }
    int get() const { return number; }

private:
    int number;
};

} // namespace brackwell
