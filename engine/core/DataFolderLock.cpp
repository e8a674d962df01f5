/*
 * Takes an exclusive advisory lock on a file in the data folder and ties it to the life of the
 * returned object. Acquire opens the file, tries the lock without waiting, and on success writes
 * its process id for others to read. On failure it returns null, with the outcome and message
 * stored where the caller asked for them.
 */
#include "engine/core/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, Outcome* outcome,
                                                        std::string* error) {
    const std::string file = (folder / kFileName).string();
    auto report = [&](Outcome o, std::string message) {
        if (outcome) *outcome = o;
        if (error) *error = std::move(message);
        return nullptr;
    };
    // Opened without O_TRUNC, because the file may hold the id of a running holder. O_CLOEXEC
    // keeps a launched program from inheriting the descriptor and with it the lock.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return report(Outcome::Failed, "cannot open " + file + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err != EWOULDBLOCK) {
            ::close(fd);
            return report(Outcome::Failed, "cannot lock " + file + ": " + std::strerror(err));
        }
        char pid[32] = {};
        const ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
        ::close(fd);
        std::string holder;
        // Takes leading digits only, so "4711\n" gives "4711" and an empty file gives no id.
        for (ssize_t i = 0; i < n && pid[i] >= '0' && pid[i] <= '9'; ++i) holder += pid[i];
        return report(Outcome::InUse, "the data folder " + folder.string() + " is in use by another gameclient" +
                                          (holder.empty() ? std::string() : " (process " + holder + ")") +
                                          "; close it or start with another --data-dir");
    }
    // The holder's id helps the second client's message; the lock itself is the flock.
    const std::string self = std::to_string(::getpid()) + "\n";
    // Emptied only once the lock is held; otherwise a shorter id would leave digits of a longer
    // one behind it.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, self.data(), self.size(), 0);
    }
    if (outcome) *outcome = Outcome::Locked;
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor releases the lock; the file itself stays.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
