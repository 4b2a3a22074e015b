#pragma once
// What one API call works with: the database inside the call's transaction, the decoded form, the calling
// player (none for "service/initialize"), the answer being built and the service state.
#include <SQLiteCpp/Database.h>

#include <ctime>
#include <optional>
#include <stdexcept>

#include "server/Answer.h"
#include "server/Control.h"
#include "server/ErrorCode.h"
#include "server/FormBody.h"
#include "server/content/ContentFolder.h"
#include "server/store/PlayerStore.h"

namespace server::rooms {
class RoomRegistry;
}

namespace server::api {

struct CallContext {
    SQLite::Database& database;
    const FormBody& form;
    std::optional<store::Player> player;
    Answer& answer;
    const ServiceState& service;
    const content::ContentFolder& content;
    std::time_t now = 0;
    // The multiplayer rooms, when the server serves them.
    rooms::RoomRegistry* rooms = nullptr;

    // The caller; only calls that run without a player may skip it.
    store::Player& caller() {
        if (!player) throw std::logic_error("this call needs a player");
        return *player;
    }
};

// Refuses the call: its transaction is rolled back and the answer carries only the error.
class CallError : public std::runtime_error {
public:
    explicit CallError(E_ErrorCode code) : std::runtime_error(describe(code)), code_(code) {}
    E_ErrorCode code() const { return code_; }

private:
    E_ErrorCode code_;
};

} // namespace server::api
