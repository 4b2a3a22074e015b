package jp.co.quillbern;

// Push registration: records the request and answers with a registration id from a thread of its own,
// as a device does, through the game's native method.
public class GCMRegister {
    static {
        System.load(System.getProperty("morvenquil.library"));
    }

    public static String sender = null;
    public static boolean flag = true;

    public static native void sendRegistrationIdToCallback(String registrationId);

    public static void checkGCMRegistration(String senderId, boolean refresh) throws InterruptedException {
        sender = new String(Tracker.watch(senderId));
        flag = refresh;
        Thread answer = new Thread(() -> sendRegistrationIdToCallback("id-for-" + senderId));
        answer.start();
        answer.join();
    }
}
