#pragma once

#include <cstdint>
#include <string>

// Which regular file a name or an open descriptor reaches, whatever the name: two
// names of one file (a symbolic or hard link, another spelling or case on Windows)
// have equal identities. Anything but a regular file has none, and none is equal
// to nothing.
class TFileIdentity {
public:
    TFileIdentity() = default;
    TFileIdentity(std::uint64_t device, std::uint64_t index) : Known(true), Device(device), Index(index) {}

    static TFileIdentity OfPath(const std::string& path);
    // 0, 1 and 2 are the standard streams (also on Windows).
    static TFileIdentity OfDescriptor(int fd);

    // The file's number on its device or volume (an inode), 0 for none.
    std::uint64_t FileIndex() const { return Known ? Index : 0; }

    bool operator==(const TFileIdentity& other) const {
        return Known && other.Known && Device == other.Device && Index == other.Index;
    }

private:
    bool Known = false;
    std::uint64_t Device = 0;
    std::uint64_t Index = 0;
};
