// The native methods of the activity's store billing listener. The device calls them on the engine's main
// thread with the outcome of a store purchase.
#include <jni.h>

#include "engine/core/Log.h"
#include "engine/jni/JniHelper.h"
#include "platform/PurchaseManager.h"

extern "C" JNIEXPORT void JNICALL Java_jp_co_quillbern_MorvenquilReversi_OnIabPurchaseFinishedListenerCallBackOnSuccess(
    JNIEnv* env, jobject, jstring receipt, jstring signature) {
    engine::log::info("OnIabPurchaseFinishedListenerCallBackOnSuccess");
    platform::PurchaseManager* manager = platform::PurchaseManager::GetInstance();
    manager->onProgress();
    manager->onSuccess(engine::jni::toString(env, receipt), engine::jni::toString(env, signature));
}

extern "C" JNIEXPORT void JNICALL
Java_jp_co_quillbern_MorvenquilReversi_OnIabPurchaseFinishedListenerCallBackOnError(JNIEnv*, jobject, jint code) {
    engine::log::info("OnIabPurchaseFinishedListenerCallBackOnError {}", code);
    platform::PurchaseManager::GetInstance()->onError(platform::PurchaseManager::mapStoreError(code));
}
