#pragma once
// Where files are: the ordered search paths for reading assets, and the writable directory for
// everything the game stores. Lookups are safe from any thread (the computer opponent reads its book
// on a worker); changing the paths is for the main thread.
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();
    // Forgets every setting; tests call it between cases.
    static void reset();

    // The folder below the user's data directory that holds the game's files.
    static constexpr const char* APPLICATION_FOLDER = "morvenquil/";
    // $XDG_DATA_HOME/morvenquil/, else ~/.local/share/morvenquil/.
    static std::string defaultWritablePath();

    // Absolute and ending in "/", so that callers may join names with plain concatenation. The default
    // path until one is set.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;
    // Appends a path after the others, or puts it first.
    void addSearchPath(const std::string& path, bool front = false);

    // The full path of `name`: itself when absolute and present, else the first search path holding
    // it; "" when none does.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

    // Whole-file reads of a name resolved as above; empty when the file is missing.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // Writes through a temporary file and a rename, so that a kill leaves the old or the new file
    // whole. `ownerOnly` makes the file readable by its owner only.
    static bool writeFileAtomically(const std::string& path, const std::string& data, bool ownerOnly = false);
    // mkdir -p under the usual creation mask, which it never changes (downloads run on several threads).
    static bool createDirectory(const std::string& path);
    static bool removeFile(const std::string& path);
    static bool renameFile(const std::string& from, const std::string& to);

private:
    FileUtils() = default;
    std::string resolve(const std::string& name) const;

    mutable std::shared_mutex mutex_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> cache_;
};

} // namespace engine
