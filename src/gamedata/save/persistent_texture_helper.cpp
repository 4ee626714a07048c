/*
 * Stores, loads, deletes and renames the pictures kept as PNG files under an identifier. A store
 * runs in three steps: Resolve turns identifiers into paths while it may touch globals, Write
 * encodes and writes on whichever thread it is given, and Report logs a failure and tells
 * StorageHealth the outcome. Loading a picture reads the bytes, decodes them, and calls SetAside
 * when a file that exists yields no picture. What SetAside cannot move goes into the global
 * KeptInPlace, which Resolve consults so that no later store overwrites it.
 */
#include "gamedata/save/persistent_texture_helper.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <system_error>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/net/crypto.h"
#include "gamedata/save/storage_health.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/session_info.h"

namespace wf::PersistentTextureHelper {
namespace {

std::atomic<int> storesInBackground{0};

/// The unreadable files that could not be put aside, by their paths relative to the data folder.
struct KeptInPlace {
    std::map<Path, std::error_code> Files;
};

/// Counts a store in the background down once it has written its files, or failed to.
struct Landing {
    Landing() = default;
    Landing(const Landing&) = delete;
    Landing& operator=(const Landing&) = delete;
    ~Landing() { --storesInBackground; }
};

/// An identifier from outside, fit for a log line.
std::string Shown(std::string_view identifier) {
    constexpr std::size_t kShownBytes = 80;
    std::string shown(identifier.substr(0, kShownBytes));
    // A line break would otherwise split the log entry. The parameter is unsigned because a signed
    // char makes bytes above 0x7f negative, and UTF-8 letters would then count as control
    // characters.
    std::ranges::replace_if(
        shown, [](unsigned char c) { return c < ' ' || c == 0x7f; }, '?');
    return shown;
}

/// Why no file can be named after the identifier; empty when one can.
std::string RefusalOf(std::string_view identifier) {
    if (identifier.empty()) return "identifier null or empty";
    if (!UserFiles::IsPlainName(identifier))
        return fmt::format("identifier '{}' is not a plain name", Shown(identifier));
    return {};
}

/// Why a file that is there could not be read; empty for one that was, or is not there.
std::optional<std::string> ReadBytes(std::string_view identifier, std::string* problem = nullptr) {
    if (const std::string refusal = RefusalOf(identifier); !refusal.empty()) {
        Log::Error("Load Texture Error: {}", refusal);
        return std::nullopt;
    }
    const Path file = GenerateFilePath(identifier, false);
    if (!UserFiles::Exists(file)) return std::nullopt;

    std::error_code error;
    std::optional<std::string> bytes = Files::Read(UserFiles::Absolute(file), UserFiles::MAX_PICTURE_BYTES, error);
    // An empty file counts as unreadable, like a failed read. A caller that passes problem gets
    // the reason and leaves the logging to SetAside; without it the reason is logged here.
    if (bytes && !bytes->empty()) return bytes;
    const std::string reason = error ? error.message() : "it is empty";
    if (problem) {
        *problem = reason;
    } else {
        Log::Error("Load Texture Error: bytes null or empty after loading path: {} ({})",
                   UserFiles::Absolute(file).string(), reason);
    }
    return std::nullopt;
}

/// Moves an unreadable file to the first free name of its kind, or keeps it from being replaced.
void SetAside(std::string_view identifier, const std::string& problem) {
    const Path file = GenerateFilePath(identifier, false);
    const auto keptFile = [&](int number) { return Path(fmt::format("{}.unreadable-{}", file.string(), number)); };
    // Files put aside earlier are kept: with "a.png.unreadable-1" taken, this one becomes
    // "a.png.unreadable-2". GenerateFilePath ends every name in ".png", so no identifier leads to
    // such a file.
    int number = 1;
    while (UserFiles::Exists(keptFile(number))) ++number;
    if (const std::error_code error = Files::Move(UserFiles::Absolute(file), UserFiles::Absolute(keptFile(number)))) {
        Log::Error("The picture {} could not be read ({}), nor put aside: {}", file.string(), problem, error.message());
        Global<KeptInPlace>().Files.emplace(file, error);
        StorageHealth::NoteUnreadableWall(file);
        return;
    }
    Log::Warning("The picture {} could not be read ({}) and is kept as {}", file.string(), problem,
                 keptFile(number).string());
    StorageHealth::NoteUnreadableWall(keptFile(number));
}

/// Where a picture goes, found on the game's thread, or why it cannot go anywhere.
struct Destination {
    Picture Image;
    Path File;
    Path Absolute;
    std::string Failure;
    std::error_code Error;
};

std::vector<Destination> Resolve(std::vector<TextureToStore> textures) {
    std::vector<Destination> destinations;
    for (TextureToStore& texture : textures) {
        // A refused texture still gets its entry, because Write must meet the failure in its turn:
        // with the second of three refused, the first is written and the third is not.
        Destination& destination = destinations.emplace_back(Destination{.Image = std::move(texture.Image)});
        if (const std::string refusal = RefusalOf(texture.Identifier); !refusal.empty()) {
            destination.Failure = "StoreRenderTexture Error: " + refusal;
        } else {
            destination.File = GenerateFilePath(texture.Identifier, false);
            destination.Absolute = UserFiles::Absolute(destination.File);
            const auto& kept = Global<KeptInPlace>().Files;
            if (const auto found = kept.find(destination.File); found != kept.end()) {
                destination.Failure = fmt::format("Can't replace {}, which could not be read and is kept in place.",
                                                  destination.File.string());
                destination.Error = found->second;
            }
        }
    }
    return destinations;
}

// Touches no global and logs nothing, so it may run on any thread. Nothing thrown gets out of a store.
StoreOutcome Write(const std::vector<Destination>& destinations) {
    const std::error_code invalid = std::make_error_code(std::errc::invalid_argument);
    for (const Destination& destination : destinations) {
        // The code must not be empty beside a failure, since Report passes it to StorageHealth,
        // where an empty one means that all went well. A refusal without a cause therefore counts
        // as an invalid argument. Files written before this one stay written.
        if (!destination.Failure.empty()) return {destination.Failure, destination.Error ? destination.Error : invalid};
        try {
            const std::string bytes = destination.Image.EncodePng(PictureChannels::Rgb);
            if (bytes.empty()) return {"StoreRenderTexture Error: RenderTexture = null", invalid};
            StoreOutcome outcome;
            outcome.Failure = UserFiles::WriteUnlogged(destination.File, destination.Absolute, bytes, &outcome.Error);
            if (!outcome.Failure.empty()) return outcome;
        } catch (const std::exception& exception) {
            return {fmt::format("Can't store {}: {}", destination.File.string(), exception.what()),
                    std::make_error_code(std::errc::io_error)};
        }
    }
    return {};
}

}  // namespace

Path GetTexturePath(bool temp) {
    return temp ? Path(UserFiles::TEMP_FOLDER) / UserFiles::TEXTURE_FOLDER : Path(UserFiles::TEXTURE_FOLDER);
}

Path GenerateFilePath(std::string_view identifier, bool temp) {
    if (!UserFiles::IsPlainName(identifier)) return {};
    return GetTexturePath(temp) / std::string(identifier).append(FILE_EXTENSION);
}

void CreateDirectoriesIfNeeded() {
    for (const bool temp : {false, true}) {
        const Path folder = UserFiles::Absolute(GetTexturePath(temp));
        if (const auto error = Files::CreateFolder(folder)) {
            Log::Error("Can't create {}: {}", folder.string(), error.message());
        }
    }
}

bool StoreTexture2D(const Picture& picture, std::string_view identifier) {
    return StoreTextures({{picture, std::string(identifier)}});
}

bool StoreTextures(std::vector<TextureToStore> textures) {
    // All three steps run on the calling thread, which must be the game's because the first and
    // last touch globals. An empty list counts as a success.
    return Report(Write(Resolve(std::move(textures))));
}

bool Report(const StoreOutcome& outcome) {
    if (!outcome.Failure.empty()) Log::Error("{}", outcome.Failure);
    // A success passes an empty code, which clears the trouble that an earlier failed store left
    // for the walls.
    StorageHealth::Note(StorageHealth::Part::Walls, outcome.Failure.empty() ? std::error_code() : outcome.Error);
    return outcome.Failure.empty();
}

std::future<StoreOutcome> StoreTexturesInBackground(std::vector<TextureToStore> textures) {
    // Paths and refusals are settled before the thread starts, since they depend on globals. The
    // list is shared so that the fallback still has it when std::async throws.
    auto destinations = std::make_shared<const std::vector<Destination>>(Resolve(std::move(textures)));
    // Raised before the thread starts, because Landing may lower it at once. Landing is destroyed
    // before the future becomes ready, so a store whose outcome is ready is no longer counted.
    ++storesInBackground;
    try {
        // A future from std::async waits in its destructor, so a caller that drops it is held up
        // until the files are written.
        return std::async(std::launch::async, [destinations] {
            const Landing landing;
            return Write(*destinations);
        });
    } catch (const std::system_error&) {
        --storesInBackground;
        // Without a thread to spare, the files are written at once.
        std::promise<StoreOutcome> written;
        written.set_value(Write(*destinations));
        return written.get_future();
    }
}

bool IsStoringInBackground() {
    return storesInBackground > 0;
}

std::optional<Picture> LoadTexture2D(std::string_view identifier) {
    std::string problem;
    const std::optional<std::string> bytes = ReadBytes(identifier, &problem);
    std::optional<Picture> picture = bytes ? Picture::Decode(*bytes, &problem) : std::nullopt;
    if (bytes && !picture && problem.empty()) problem = "it is not a picture";
    // Two outcomes leave problem empty and the file alone: a refused identifier, which ReadBytes
    // has logged, and a file that is not there.
    if (!picture && !problem.empty()) SetAside(identifier, problem);
    return picture;
}

bool LoadInBackground::IsReady() const {
    return !Decoded.valid() || Decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

LoadInBackground LoadTextureInBackground(std::string_view identifier) {
    LoadInBackground load{.Identifier = std::string(identifier), .Problem = std::make_shared<std::string>()};
    std::string problem;
    std::optional<std::string> bytes = ReadBytes(identifier, &problem);
    if (!bytes) {
        if (!problem.empty()) SetAside(identifier, problem);
        return load;
    }
    // The lambda owns the bytes and shares the problem, so it needs nothing from this call's
    // stack. std::async gets a copy, which leaves this one usable for the fallback.
    auto decode = [bytes = std::move(*bytes), problem = load.Problem] {
        std::optional<Picture> picture = Picture::Decode(bytes, problem.get());
        if (!picture && problem->empty()) *problem = "it is not a picture";
        return picture;
    };
    try {
        load.Decoded = std::async(std::launch::async, decode);
    } catch (const std::system_error&) {
        std::promise<std::optional<Picture>> decoded;
        decoded.set_value(decode());
        load.Decoded = decoded.get_future();
    }
    return load;
}

std::optional<Picture> Settle(LoadInBackground& load) {
    if (!load.Decoded.valid()) return std::nullopt;
    // Waits if the decoding is still running, and leaves the future invalid, so a second Settle
    // gives none and does not put the file aside twice. Problem is read only afterwards, when the
    // thread no longer writes it.
    std::optional<Picture> picture = load.Decoded.get();
    if (!picture && load.Problem && !load.Problem->empty()) SetAside(load.Identifier, *load.Problem);
    return picture;
}

std::optional<std::string> LoadTextureForAnalytics(std::string_view identifier) {
    // Without a problem to fill, ReadBytes logs an unreadable file and leaves it in place.
    const std::optional<std::string> bytes = ReadBytes(identifier);
    if (!bytes) return std::nullopt;
    return Base64::Encode(*bytes);
}

void DeleteTexture2D(std::string_view identifier) {
    if (const std::string refusal = RefusalOf(identifier); !refusal.empty()) {
        return Log::Error("Delete Texture Error: {}", refusal);
    }
    UserFiles::Remove(GenerateFilePath(identifier, false));
}

void BindGuestTexturesToUser(std::string_view username) {
    for (const Path& file : UserFiles::ListTextures(SessionInfo::GUEST_USERNAME, false)) {
        // Swaps the leading guest name for the user's and keeps the rest: if the guest name were
        // "guest", "guest-1" would become "anna-1" for the user "anna". A result that is no plain
        // name gives an empty target, and the file stays with the guest.
        const std::string identifier = file.stem().string().replace(0, SessionInfo::GUEST_USERNAME.size(), username);
        const Path target = GenerateFilePath(identifier, false);
        if (!target.empty() && !UserFiles::Exists(target)) UserFiles::Move(file, target);
    }
}

void MakeTempTexturesLocal(std::string_view username) {
    CreateDirectoriesIfNeeded();
    // The old files go last, so that an interruption leaves no wall bare.
    std::vector<Path> outdated = UserFiles::ListTextures(username, false);
    // With "a" and "b" stored and "b" and "c" downloaded, "b" is replaced, "c" is added, and "a"
    // stays in outdated and is deleted. With nothing downloaded, all the listed files are deleted.
    for (const Path& file : UserFiles::ListTextures(username, true)) {
        const Path target = GetTexturePath(false) / file.filename();
        UserFiles::Move(file, target);
        std::erase(outdated, target);
    }
    for (const Path& file : outdated) UserFiles::Remove(file);
}

}  // namespace wf::PersistentTextureHelper
