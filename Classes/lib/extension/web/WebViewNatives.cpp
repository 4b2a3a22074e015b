// The web view's events, called by the device side by these names. Each writes its own name to the log
// and reaches the delegate of the open view, if any. The device side calls them on the engine's thread.
#include <jni.h>

#include <string>

#include "engine/core/Log.h"
#include "lib/extension/web/WebViewManager.h"

namespace {

using lib::extension::web::WebViewManager;

// The UTF-8 text of a device string, released after copying; empty for null.
std::string utf8(JNIEnv* env, jstring string) {
    if (!string) return {};
    const char* chars = env->GetStringUTFChars(string, nullptr);
    if (!chars) return {};
    std::string text(chars);
    env->ReleaseStringUTFChars(string, chars);
    return text;
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_jp_co_quillbern_MorvenquilReversi_onWebViewBeforeRequest(JNIEnv* env, jobject,
                                                                                         jstring scheme, jstring rest) {
    engine::log::info("Java_jp_co_quillbern_MorvenquilReversi_onWebViewBeforeRequest");
    lib::extension::web::WebViewDelegate* delegate = WebViewManager::GetInstance()->getDelegate();
    if (!delegate) return JNI_FALSE;
    const std::string first = utf8(env, scheme);
    const std::string second = utf8(env, rest);
    return delegate->onWebViewBeforeRequest(first.c_str(), second.c_str()) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFinishLoad(JNIEnv*, jobject) {
    engine::log::info("Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFinishLoad");
    if (auto* delegate = WebViewManager::GetInstance()->getDelegate()) delegate->onWebViewDidFinishLoad();
}

JNIEXPORT void JNICALL Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFailLoadWithError(JNIEnv*, jobject) {
    engine::log::info("Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFailLoadWithError");
    if (auto* delegate = WebViewManager::GetInstance()->getDelegate()) delegate->onWebViewDidFailLoadWithError(0);
}

JNIEXPORT void JNICALL Java_jp_co_quillbern_MorvenquilReversi_onWebViewDelete(JNIEnv*, jobject) {
    engine::log::info("Java_jp_co_quillbern_MorvenquilReversi_onWebViewDelete");
    WebViewManager::GetInstance()->clean();
}

} // extern "C"
