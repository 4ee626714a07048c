#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"

namespace wf {

class IExpansionDownloader;

struct FileExpansionStatus {
    /// The reason for the last failure.
    std::string errorMessage;
};

/// Makes sure of the part of a split build that the store delivers apart.
class IFileExpansionService {
public:
    virtual ~IFileExpansionService() = default;

    virtual void Initialize() = 0;
    /// Answers inside the call, with success and a reason. A download that has begun counts as success.
    virtual void Load(const Callback<bool, std::string>& onDone) = 0;
};

class FileExpansionService : public IFileExpansionService {
public:
    void Initialize() override;
    void Load(const Callback<bool, std::string>& onDone) override;

private:
    std::shared_ptr<IExpansionDownloader> downloader;
};

}  // namespace wf
