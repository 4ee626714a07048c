/*
 * Serves lookups that never write: hospitals as JSON records, and study and brand codes as a bare
 * true or false. The hospital route needs a signed-in user, while the code checks read only the
 * query string.
 */
#include "portal/catalogue.h"

#include "portal/database.h"
#include "portal/json.h"

namespace wf::portal {
namespace {

// Columns are read by position, so both SELECT lists in Hospitals must keep the order id, country,
// state, name.
Json HospitalRecord(const Rows& row) {
    return {{"id", row.Text(0)}, {"country", row.Text(1)}, {"state", row.Text(2)}, {"name", row.Text(3)}};
}

}  // namespace

Catalogue::Catalogue(Database& database, const Tokens& tokens, Router& router) : database(database), tokens(tokens) {
    router.Add("GET", "/api/hospital", std::bind_front(&Catalogue::Hospitals, this));
    router.Add("POST", "/api/user/studycode", std::bind_front(&Catalogue::StudyCode, this));
    router.Add("POST", "/api/brand/codeActive", std::bind_front(&Catalogue::BrandCode, this));
}

Reply Catalogue::Hospitals(const Request& request) const {
    // The returned id is dropped, as the list does not depend on the user.
    tokens.Authenticate(request);
    if (const Form query(request.Query); query.Has("id")) {
        Rows row = database.Query("SELECT id, country, state, name FROM hospitals WHERE id = ?", query.Require("id"));
        // No body: a client would read any JSON object as a hospital.
        return row.Next() ? JsonReply(HospitalRecord(row)) : Reply{kNotFound, ""};
    }

    // Starting from an array makes an empty table give [] instead of null.
    Json list = Json::array();
    Rows rows = database.Query("SELECT id, country, state, name FROM hospitals ORDER BY name");
    while (rows.Next()) list.push_back(HospitalRecord(rows));
    return JsonReply(list);
}

Reply Catalogue::StudyCode(const Request& request) const {
    const std::string code = Form(request.Query).Require("Code");
    return BoolReply(database.Query("SELECT 1 FROM study_codes WHERE code = ?", code).Next());
}

Reply Catalogue::BrandCode(const Request& request) const {
    // Form names are case-sensitive: this route reads "code", StudyCode reads "Code".
    const std::string code = Form(request.Query).Require("code");
    return BoolReply(database.Query("SELECT 1 FROM brand_codes WHERE code = ?", code).Next());
}

}  // namespace wf::portal
