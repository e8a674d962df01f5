#pragma once
// One running client per data folder: two clients writing the same preferences and caches would
// overwrite each other's account link and half-written downloads. The lock is an advisory lock
// on the file "lock" in the folder, held for the life of the object and dropped by the kernel
// when the process ends, so a crashed client never leaves the folder locked.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
public:
    enum class Outcome { Locked, InUse, Failed };

    // Takes the folder's lock. InUse when another process (or another lock object) holds it;
    // `error` then says so in one line, naming the holder's process id when it wrote one.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, Outcome* outcome,
                                                   std::string* error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    static constexpr const char* kFileName = "lock";

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
