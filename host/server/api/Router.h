#pragma once
// The calls by category. Each family of calls has one file that registers its categories; a new family adds
// its file and one line in `registerAllCalls`.
#include <functional>
#include <map>
#include <string>

#include "server/api/CallContext.h"

namespace server::api {

// How a call is signed and whom it needs.
enum class E_CallKind {
    PreSession, // before a session exists: the fixed key both ways
    Session,    // the player's session keys: `today` signs the call, `tomorrow` the answer
};

struct Call {
    E_CallKind kind = E_CallKind::Session;
    // Whether the caller must already be a known player ("service/initialize" makes one).
    bool needsPlayer = true;
    std::function<void(CallContext&)> run;
    // Whether the same bytes sent again get the stored answer; a call that only reads what changes by
    // itself (the open rooms) answers afresh every time.
    bool answersResendAgain = true;
};

class Router {
public:
    void add(const std::string& category, Call call);
    // The call of `category`, or null.
    const Call* find(const std::string& category) const;

private:
    std::map<std::string, Call> calls_;
};

void registerServiceCalls(Router& router);
void registerUnitCalls(Router& router);
void registerPlayerCalls(Router& router);

// Every family of calls.
void registerAllCalls(Router& router);

} // namespace server::api
