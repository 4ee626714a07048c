#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/platform/host_error.h"

namespace wf {
namespace {

HostError Unwritable(const std::filesystem::path& folder, const std::string& reason,
                     const std::filesystem::path& file = {}) {
    return HostError(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason),
                     HostError::Cause::FolderUnwritable, file.empty() ? folder : file);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Unwritable(folder, error.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder, std::strerror(errno));

    descriptor = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw Unwritable(folder, std::strerror(errno), folder / ".lock");
    // A file system that cannot lock at all is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor);
    throw HostError(fmt::format("another copy of the game is already using the data folder {}", folder.string()),
                    HostError::Cause::FolderInUse, folder);
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}

}  // namespace wf
