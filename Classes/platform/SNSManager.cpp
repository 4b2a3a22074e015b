/*
 * Opens the device's sharing dialogs through static Java calls on one class.
 */
#include "platform/SNSManager.h"

#include "platform/JniUtil.h"

namespace platform {

void SNSManager::sendTwitter(const std::string& text, const engine::Callback<void()>& done) {
    // The call reports no result, so done runs even when the method is missing or threw; it does
    // not mean the text was posted.
    jniCommonVoidCall("openTwitterDialog", CLASS_NAME, text);
    done();
}

void SNSManager::sendLine(const std::string& text) { jniCommonVoidCall("openLINEDialog", CLASS_NAME, text); }

void SNSManager::sendEmail(const std::string& subject, const std::string& body, const engine::Callback<void()>&) {
    JniUtil::callStaticVoid(CLASS_NAME, "openMailDialog", "(Ljava/lang/String;Ljava/lang/String;)V", subject, body);
}

} // namespace platform
