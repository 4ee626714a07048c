#pragma once

#include "portal/tokens.h"

namespace wf::portal {

/// The game-save API and the blob store behind it. An upload is begun, stored and committed; until the commit,
/// readers see the earlier file and its time.
class CloudSaves {
public:
    CloudSaves(Database& database, const Settings& settings, const Tokens& tokens, Router& router);

private:
    struct File {
        std::string UserId;
        std::string Name;
    };
    struct Version {
        std::string BlobId;
        std::int64_t CommittedAt;
    };

    Reply Timestamp(const Request& request) const;
    Reply BeginDownload(const Request& request) const;
    Reply BeginUpload(const Request& request);
    Reply CommitUpload(const Request& request);
    Reply Delete(const Request& request);
    Reply ReadBlob(const Request& request) const;
    Reply WriteBlob(const Request& request);

    File FileOf(const Request& request) const;
    std::optional<Version> Committed(const File& file) const;
    /// An address that allows one method on one blob for a short while.
    std::string BlobAddress(const Request& request, std::string_view method, const std::string& blobId) const;
    /// The blob that a request to such an address may reach.
    std::string GrantedBlob(const Request& request) const;
    std::string Signature(std::string_view method, const std::string& blobId, std::int64_t expiry) const;

    Database& database;
    const Settings& settings;
    const Tokens& tokens;
    Signer signer;
};

}  // namespace wf::portal
