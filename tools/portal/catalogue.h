#pragma once

#include "portal/tokens.h"

namespace wf::portal {

/// The read-only lists: hospitals, study codes and brand codes.
class Catalogue {
public:
    Catalogue(Database& database, const Tokens& tokens, Router& router);

private:
    Reply Hospitals(const Request& request) const;
    Reply StudyCode(const Request& request) const;
    Reply BrandCode(const Request& request) const;

    Database& database;
    const Tokens& tokens;
};

}  // namespace wf::portal
