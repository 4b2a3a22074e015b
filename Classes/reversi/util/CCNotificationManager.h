#pragma once
// The payload a child posts to its owner: an event id in the owner's numbering and an optional object.
// Also makes the key under which an owner listens: the owner's address and the id, so that a child reaches
// only the owner object that registered, even when two owners of one class use the same ids.
#include <cstdint>
#include <string>

#include "engine/core/RefPtr.h"

namespace reversi::util {

class CCNotificationManager : public engine::Ref {
public:
    static CCNotificationManager* create();
    bool init();

    int32_t getCCNotificationId() const { return id_; }
    void setCCNotificationId(int32_t id) { id_ = id; }
    engine::Ref* getCCNotificationObject() const { return object_.get(); }
    void setCCNotificationObject(engine::Ref* object) { object_ = object; }
    void setCCNotificationData(int32_t id, engine::Ref* object);
    // The object as `T`, or null when there is none or it is of another type.
    template <class T>
    T* getCCNotificationObjectAs() const {
        return dynamic_cast<T*>(object_.get());
    }

    // The pointer as a standard stream writes it ("0x" and lower-case hex), "_" and the id in decimal.
    static void createCCNotificationKey(const void* target, int32_t id, std::string& key);
    static std::string createCCNotificationKey(const void* target, int32_t id);

    CCNotificationManager() = default;

protected:
    ~CCNotificationManager() override = default;

private:
    int32_t id_ = 0;
    // Kept alive while the payload lives, so an observer may read it at any point of its call.
    engine::RefPtr<engine::Ref> object_;
};

} // namespace reversi::util
