// The native method of the device's push registration class.
#include <jni.h>

#include "engine/jni/JniHelper.h"
#include "platform/PushToken.h"

// The device calls this, from any of its threads, with the registration id once push registration
// succeeds. The text is copied and the device string released before the id travels to the main thread.
extern "C" JNIEXPORT void JNICALL
Java_jp_co_quillbern_GCMRegister_sendRegistrationIdToCallback(JNIEnv* env, jclass, jstring registrationId) {
    platform::push::receiveRegistrationId(engine::jni::toString(env, registrationId));
}
