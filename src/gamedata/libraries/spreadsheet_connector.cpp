/*
 * Posts a form that names one table to the configured address and hands the body of the reply to
 * the callback. RequestTable builds the request from the build parameters, and the coroutine Ask
 * waits for the reply and fires the callback. Only status 200 counts as a table; any other outcome
 * is logged and answered with none.
 */
#include "gamedata/libraries/spreadsheet_connector.h"

#include "engine/core/fields.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "gamedata/build/builder_configurations.h"

namespace wf::SpreadsheetConnector {
namespace {

constexpr int kStatusOk = 200;

/// Owns the requests, so that they outlast the state that made them.
struct Connection : Owner {
    // Takes both arguments by value, so they live in the coroutine and stay valid after
    // RequestTable has returned.
    Routine Ask(HttpRequest request, Callback<std::optional<std::string>> onAnswer) {
        const HttpCall call = Http::Send(*this, std::move(request));
        co_await call;
        const HttpResponse& response = call.Response();
        if (response.Status == kStatusOk) {
            onAnswer.Fire(response.Body);
        } else {
            Log::Warning("The spreadsheet gave no table (status {}): {}", response.Status, response.Error);
            onAnswer.Fire(std::nullopt);
        }
    }
};

std::string Setting(std::string_view key) {
    return PemberBuilderConfigurations::GetParameter<std::string>(key);
}

}  // namespace

void RequestTable(DictionaryType table, Requester requester, Callback<std::optional<std::string>> onAnswer) {
    const std::string url = Setting("spreadsheetUrl");
    if (url.empty()) return onAnswer.Fire(std::nullopt);

    auto request = HttpRequest::PostForm(url, {{"spreadsheet", Setting("spreadsheetId")},
                                               {"password", Setting("spreadsheetPassword")},
                                               {"table", ToText(table)},
                                               {"runtime", ToText(requester == Requester::Game)}});
    // A setting of 0 or less is raised to one second.
    request.TimeoutSeconds = std::max(1, PemberBuilderConfigurations::GetParameter<int>("spreadsheetTimeoutSeconds"));
    Connection& connection = Global<Connection>();
    Routines::Start(connection, connection.Ask(std::move(request), std::move(onAnswer)));
}

}  // namespace wf::SpreadsheetConnector
