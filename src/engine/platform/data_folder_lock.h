#pragma once

#include <filesystem>

namespace wf {

/// Keeps other copies of the game out of a data folder for as long as it lives. A crash releases it too.
class DataFolderLock {
public:
    /// Creates the folder when it is missing. Throws HostError when it cannot be written to or is in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace wf
