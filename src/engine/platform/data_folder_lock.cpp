#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/files.h"
#include "engine/platform/host_error.h"

namespace wf {
namespace {

HostError Unwritable(const std::filesystem::path& folder, const std::string& reason,
                     const std::filesystem::path& file = {}) {
    return HostError(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason),
                     HostError::Cause::FolderUnwritable, file.empty() ? folder : file);
}

/// False only when another holds the lock: a file system that cannot lock at all is no reason not to play.
bool Lock(int descriptor) {
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

void Close(int& descriptor) {
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Unwritable(folder, error.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder, std::strerror(errno));

    // The folder's own lock survives the lock file's deletion; the file's is what older copies of the game look at.
    folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) throw Unwritable(folder, std::strerror(errno));
    fileDescriptor = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fileDescriptor < 0) {
        const int reason = errno;
        Close(folderDescriptor);
        throw Unwritable(folder, std::strerror(reason), folder / ".lock");
    }
    if (!Lock(folderDescriptor) || !Lock(fileDescriptor)) {
        Close(fileDescriptor);
        Close(folderDescriptor);
        throw HostError(fmt::format("another copy of the game is already using the data folder {}", folder.string()),
                        HostError::Cause::FolderInUse, folder);
    }
    Files::RemoveUnfinishedWrites(folder);
}

DataFolderLock::~DataFolderLock() {
    Close(fileDescriptor);
    Close(folderDescriptor);
}

}  // namespace wf
