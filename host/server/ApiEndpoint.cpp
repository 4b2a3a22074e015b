/*
 * Takes a posted body through its checks to a signed answer. `handle` looks up the call, decodes
 * the form, finds the player and the keys and checks the signature; only then does it answer with
 * maintenance, a stored resend or a run of the call in `carryOut`. `handle`, `identifies` and the
 * public `refuse` take `mutex_`, so database work runs one call at a time; the private methods run
 * with it already held.
 */
#include "server/ApiEndpoint.h"

#include <SQLiteCpp/Transaction.h>

#include <charconv>
#include <ctime>

#include "engine/core/Log.h"
#include "server/Signature.h"
#include "server/api/CommonTables.h"
#include "server/store/LastCallStore.h"
#include "server/store/LifePointClock.h"
#include "server/store/PlayerTransferStore.h"
#include "server/store/SessionStore.h"

namespace server {

namespace {

constexpr const char* UIID = "uiid";
constexpr const char* TUTORIAL_DISPED = "tutorial_disped";

ApiReply signedReply(const Answer& answer, const std::string& key) {
    std::string body = answer.pack();
    // The signature covers the exact bytes sent, so it is made before the body is moved into the
    // reply.
    std::string signature = signBytes(body, key);
    return {std::move(body), std::move(signature)};
}

// The standard parameter that tells which tutorial screens the device has shown.
void recordTutorialDisped(api::CallContext& call) {
    const std::string* text = call.form.find(TUTORIAL_DISPED);
    // A call without the parameter, or one that runs without a player, records nothing.
    if (!text || !call.player) return;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be one 32-bit number: "12x" stops early, and empty or too large text
    // sets the error. Throwing here, inside the transaction of `carryOut`, refuses the entire
    // call.
    if (error != std::errc() || end != text->data() + text->size()) throw api::CallError(E_ErrorCode::BadParameter);
    store::setTutorialDisped(call.database, *call.player, value, call.now);
}

} // namespace

ApiEndpoint::ApiEndpoint(SQLite::Database& database, const content::ContentFolder& content, Control& control,
                         std::string apiKey)
    : database_(database), content_(content), control_(control), apiKey_(std::move(apiKey)) {
    api::registerAllCalls(router_);
}

bool ApiEndpoint::identifies(const std::string& uiid, std::int64_t playerId) {
    std::lock_guard lock(mutex_);
    const std::optional<store::Player> player = store::findPlayer(database_, uiid);
    return player && player->id == playerId;
}

ApiReply ApiEndpoint::handle(const std::string& category, const std::string& body, const std::string& crypt) {
    std::lock_guard lock(mutex_);
    // One copy serves the whole call, so a setting changed meanwhile cannot split an answer
    // between two states.
    const ServiceState service = control_.service();
    const api::Call* call = router_.find(category);
    // Until the session is known, refusals are signed with the pre-session key.
    if (!call) return refuse(E_ErrorCode::UnknownCall, category, apiKey_, service);
    const std::optional<FormBody> form = FormBody::decode(body);
    // The player's id must be the first pair of the form; anywhere else it counts as malformed.
    if (!form || form->pairs().front().first != UIID)
        return refuse(E_ErrorCode::MalformedBody, category, apiKey_, service);

    std::optional<store::Player> player;
    if (call->needsPlayer) {
        player = store::findPlayer(database_, form->value(UIID));
        if (!player) {
            // An id that was transferred away gets its own error code, apart from one that was
            // never known.
            const bool moved = store::hasMovedAway(database_, form->value(UIID));
            return refuse(moved ? E_ErrorCode::AccountMoved : E_ErrorCode::UnknownPlayer, category, apiKey_, service);
        }
    }
    // Calls outside a session use the pre-session key both ways. A session call checks the request
    // with `today` and signs the answer with `tomorrow`; it counts on `needsPlayer` having filled
    // `player` above.
    Keys keys{apiKey_, apiKey_};
    if (call->kind == api::E_CallKind::Session) {
        const std::optional<store::Session> session = store::findSession(database_, player->id);
        if (!session) return refuse(E_ErrorCode::NoSession, category, apiKey_, service);
        keys = {session->today, session->tomorrow};
    }
    if (!signatureMatches(body, keys.request, crypt))
        return refuse(E_ErrorCode::BadSignature, category, keys.answer, service);
    // Maintenance is checked after the signature and before the resend lookup, so during it
    // neither a stored answer nor a new run is given.
    if (service.maintenance) return maintenance(keys.answer, service);
    if (player && call->answersResendAgain) {
        if (std::optional<std::string> stored = store::findResentAnswer(database_, player->id, category, body)) {
            engine::log::info("server: {} resent; the stored answer goes again", category);
            // Only the body was stored, so the signature is made anew with the answer key of this
            // request.
            return {*stored, signBytes(*stored, keys.answer)};
        }
    }
    return carryOut(*call, category, body, *form, std::move(player), service, keys.answer);
}

ApiReply ApiEndpoint::carryOut(const api::Call& call, const std::string& category, const std::string& body,
                               const FormBody& form, std::optional<store::Player> player, const ServiceState& service,
                               const std::string& answerKey) {
    Answer answer;
    try {
        // Leaving the block by an exception before the commit rolls back whatever the call wrote.
        SQLite::Transaction transaction(database_);
        api::CallContext context{database_, form,     std::move(player),  answer,
                                 service,   content_, std::time(nullptr), rooms_};
        recordTutorialDisped(context);
        // Life points are brought up to `now` before the call runs, so that it works with the
        // current amount.
        if (context.player) store::regainLifePoints(database_, *context.player, context.now);
        call.run(context);
        api::addExceptionInfo(answer, E_ErrorCode::None);
        api::addServiceSetting(answer, service);
        ApiReply reply = signedReply(answer, answerKey);
        // The answer is stored in the same transaction as the call's changes: either both are
        // kept, and a resend finds the answer, or neither is, and the resend runs the call afresh.
        if (context.player) store::rememberCall(database_, context.player->id, category, body, reply.body);
        transaction.commit();
        // Noted after the commit, so a call that was rolled back is not counted.
        control_.noteCarriedOut({category, form.pairs()});
        return reply;
    } catch (const api::CallError& error) {
        return refuse(error.code(), category, answerKey, service);
    } catch (const std::exception& error) {
        // The details go to the log alone; the client sees just the general error code.
        engine::log::error("server: {} failed: {}", category, error.what());
        return refuse(E_ErrorCode::ServerFault, category, answerKey, service);
    }
}

ApiReply ApiEndpoint::refuse(E_ErrorCode code) {
    std::lock_guard lock(mutex_);
    // The lock is taken here and not in the private overload, which `handle` calls while holding
    // it: std::mutex cannot be locked twice by one thread.
    return refuse(code, "", apiKey_, control_.service());
}

ApiReply ApiEndpoint::refuse(E_ErrorCode code, const std::string& category, const std::string& answerKey,
                             const ServiceState& service) {
    engine::log::info("server: refused {}: {}", category.empty() ? "a call" : category, describe(code));
    // A fresh answer leaves out any rows that a failed call had already added.
    Answer answer;
    api::addExceptionInfo(answer, code);
    api::addServiceSetting(answer, service);
    return signedReply(answer, answerKey);
}

ApiReply ApiEndpoint::maintenance(const std::string& answerKey, const ServiceState& service) {
    Answer answer;
    // Maintenance is no error: the code is None, and the state travels in the service settings.
    api::addExceptionInfo(answer, E_ErrorCode::None);
    api::addServiceSetting(answer, service);
    return signedReply(answer, answerKey);
}

} // namespace server
