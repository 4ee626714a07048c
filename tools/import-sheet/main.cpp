/*
 * Writes one table of the spreadsheet as an XML library into the content folder, and exits with 0
 * or, after logging the problem, with 1. Import finds the table's type, gets the rows from a file
 * or through Fetch, converts them and writes the result; the first step that fails ends it, so the
 * library is untouched until the conversion has worked. Fetch turns a request with a callback into
 * a call that waits.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/host/frame.h"
#include "engine/net/http.h"
#include "gamedata/libraries/dictionary_helper.h"
#include "gamedata/libraries/enum_names.h"
#include "gamedata/libraries/sheet_import.h"
#include "gamedata/libraries/spreadsheet_connector.h"

namespace wf {
namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

std::optional<std::string> Fetch(DictionaryType type) {
    // Lives on the stack of Fetch while the request refers to it, which holds because the loop
    // below does not end before the answer. The flag is separate from the table, since an answer
    // without a table has to end the wait too.
    struct Waiter : Owner {
        bool isAnswered = false;
        std::optional<std::string> table;

        void OnAnswer(std::optional<std::string> answer) {
            isAnswered = true;
            table = std::move(answer);
        }
    } waiter;

    SpreadsheetConnector::RequestTable(type, SpreadsheetConnector::Requester::Author, {&waiter, &Waiter::OnAnswer});
    while (!waiter.isAnswered) {
        std::this_thread::sleep_for(kPollInterval);
        // The engine is told the same 0.01 seconds that the thread has slept, so its time roughly
        // follows real time.
        StepFrame(std::chrono::duration<double>(kPollInterval).count(), Drawing::Skipped);
    }
    return waiter.table;
}

/// Gives what went wrong, or nothing.
std::string Import(const std::string& tableName, const Path& rowsFile, const Path& contentFolder) {
    const auto type = EnumeratorIgnoringCase<DictionaryType>(tableName);
    if (!type) return fmt::format("There is no table '{}'.", tableName);
    const auto table = rowsFile.empty() ? Fetch(*type) : Files::Read(rowsFile);
    if (!table) return "No table arrived. Give --from, or set the spreadsheet parameters in BuildConfigurations.xml.";
    const auto library = SheetImport::Convert(*type, *table);
    if (!library) return "That is not a table of rows, or its version is not a whole number.";

    const Path file = contentFolder / fmt::format("{}.xml", DictionaryHelper::GetResourceSavePath(*type));
    if (const auto error = Files::WriteAtomically(file, *library)) {
        return fmt::format("Can't write {}: {}", file.string(), error.message());
    }
    fmt::print("Wrote {}\n", file.string());
    // The empty text means success, which is what main tests for.
    return {};
}

}  // namespace
}  // namespace wf

int main(int argc, char** argv) {
    std::string table;
    std::string rowsFile;
    std::string contentFolder = "content";
    CLI::App app("Turns a table of the authoring spreadsheet into a built-in library.");
    app.add_option("table", table, EnumDeclaration(wf::DictionaryType{}))->required();
    app.add_option("--from", rowsFile, "Read the rows from a JSON file instead of fetching them")
        ->check(CLI::ExistingFile);
    app.add_option("--content", contentFolder, "The content folder to write into")->capture_default_str();
    // On a parsing error or a request for help this returns from main, before Import or the
    // engine's shutdown is reached.
    CLI11_PARSE(app, argc, argv);

    const std::string problem = wf::Import(table, rowsFile, contentFolder);
    if (!problem.empty()) wf::Log::Error("{}", problem);
    wf::ShutDownEngine();
    return problem.empty() ? 0 : 1;
}
