#pragma once
// The player's preferences: a small typed key/value store in the writable directory. It is read at first
// use; changes stay in memory until `flush()`, which replaces the file atomically (a kill leaves the old
// or the new file whole) and keeps it readable by its owner only, since it holds the player's identifier.
#include <mutex>
#include <string>

#include "engine/files/Value.h"

namespace engine {

class UserDefault {
public:
    // The file's name inside the writable directory.
    static constexpr const char* FILE_NAME = "preferences.plist";

    static UserDefault& getInstance();
    // Forgets what is in memory; the next use reads the file again (tests, a new writable directory).
    static void reset();

    // A stored value converted to the type asked for, or `fallback` when the key is absent.
    std::string getStringForKey(const std::string& key, const std::string& fallback = "") const;
    int getIntegerForKey(const std::string& key, int fallback = 0) const;
    bool getBoolForKey(const std::string& key, bool fallback = false) const;
    float getFloatForKey(const std::string& key, float fallback = 0) const;
    double getDoubleForKey(const std::string& key, double fallback = 0) const;
    bool hasKey(const std::string& key) const;

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void deleteValueForKey(const std::string& key);

    // Writes unsaved changes; false (and one log line) when the file could not be written.
    bool flush();
    // Where the preferences live: the writable directory's file.
    std::string getFilePath() const { return path_; }

private:
    UserDefault();
    void load();
    const Value* find(const std::string& key) const;
    template <class T, class Convert>
    T read(const std::string& key, T fallback, Convert convert) const;
    void store(const std::string& key, Value value);

    mutable std::mutex mutex_;
    std::string path_;
    ValueMap values_;
    bool dirty_ = false;
};

} // namespace engine
