/*
 * Ties a uniquely named folder on disk to the life of one object.
 */
#include "play/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace wf {

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
    std::string name = parent / "wallflower-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot create " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace wf
