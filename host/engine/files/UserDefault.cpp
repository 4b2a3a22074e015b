/*
 * Keeps preferences as a map of Values in one shared object, created and loaded from its file by
 * the first getInstance. The typed getters go through read and the setters through store, both
 * under the object's mutex, while a second mutex guards creation and reset. A change raises
 * dirty_, and flush writes the whole map as a property list when that flag is up. Nothing here
 * flushes by itself, so reset drops unsaved changes.
 */
#include "engine/files/UserDefault.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

namespace engine {

namespace {
std::unique_ptr<UserDefault>& slot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

std::mutex gSlotMutex;
} // namespace

UserDefault& UserDefault::getInstance() {
    std::lock_guard lock(gSlotMutex);
    auto& instance = slot();
    if (!instance) instance.reset(new UserDefault());
    return *instance;
}

// Destroys the object, so a reference obtained from getInstance must not be used past this call.
void UserDefault::reset() {
    std::lock_guard lock(gSlotMutex);
    slot().reset();
}

// The path is fixed here; a writable directory set later counts after a reset.
UserDefault::UserDefault() : path_(FileUtils::getInstance().getWritablePath() + FILE_NAME) { load(); }

void UserDefault::load() {
    if (!FileUtils::isAbsolutePath(path_)) return;
    const std::string text = FileUtils::getInstance().getStringFromFile(path_);
    if (text.empty()) return; // a first start
    const Value top = plist::parse(text, path_);
    if (top.isNull()) return; // parse has logged the damage; start afresh
    if (top.getType() != Value::E_Type::Map) {
        log::error("preferences {}: not a dictionary, ignored", path_);
        return;
    }
    values_ = top.asValueMap();
}

// The caller holds mutex_ for as long as it uses the pointer, since deleteValueForKey may erase
// the entry.
const Value* UserDefault::find(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool UserDefault::hasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return find(key) != nullptr;
}

// The fallback stands in for an absent key, not for a failed conversion: a stored text "abc" read
// as an integer with fallback 5 gives 0.
template <class T, class Convert>
T UserDefault::read(const std::string& key, T fallback, Convert convert) const {
    std::lock_guard lock(mutex_);
    const Value* value = find(key);
    return value ? convert(*value) : fallback;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& fallback) const {
    return read(key, fallback, [](const Value& value) { return value.asString(); });
}

int UserDefault::getIntegerForKey(const std::string& key, int fallback) const {
    return read(key, fallback, [](const Value& value) { return value.asInt(); });
}

bool UserDefault::getBoolForKey(const std::string& key, bool fallback) const {
    return read(key, fallback, [](const Value& value) { return value.asBool(); });
}

float UserDefault::getFloatForKey(const std::string& key, float fallback) const {
    return read(key, fallback, [](const Value& value) { return value.asFloat(); });
}

double UserDefault::getDoubleForKey(const std::string& key, double fallback) const {
    return read(key, fallback, [](const Value& value) { return value.asDouble(); });
}

void UserDefault::store(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    // An absent key gets a null Value here, which differs in type from whatever the setters pass,
    // so a first store counts as a change.
    Value& slotValue = values_[key];
    if (slotValue == value) return;
    slotValue = std::move(value);
    dirty_ = true;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, Value(value)); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, Value(value)); }
void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, Value(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { store(key, Value(static_cast<double>(value))); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { store(key, Value(value)); }

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) > 0) dirty_ = true;
}

bool UserDefault::flush() {
    std::lock_guard lock(mutex_);
    if (!dirty_) return true;
    if (!FileUtils::isAbsolutePath(path_)) {
        log::error("preferences: no writable directory to keep them in");
        return false;
    }
    // The lock stays held through the write, so no change can slip in between saving and clearing
    // dirty_. On failure the flag stays up and the next flush tries again.
    if (!FileUtils::writeFileAtomically(path_, plist::write(Value(values_)), true)) return false;
    dirty_ = false;
    return true;
}

} // namespace engine
