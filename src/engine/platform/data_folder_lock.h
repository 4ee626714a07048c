#pragma once

#include <filesystem>

namespace wf {

/// Keeps other copies of the game out of a data folder for as long as it lives. The system holds the lock, not the lock
/// file's existence: a crash releases it, a lock file left by one takes nothing, and deleting the lock file lets no
/// second copy in, for the folder itself is locked as well.
class DataFolderLock {
public:
    /// Creates the folder when it is missing, and removes what writes cut off by a crash left in it. Throws HostError
    /// when it cannot be written to or is in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int folderDescriptor = -1;
    int fileDescriptor = -1;
};

}  // namespace wf
