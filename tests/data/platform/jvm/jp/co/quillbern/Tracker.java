package jp.co.quillbern;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

// Watches the objects that crossed into native code: once the native side has deleted its local
// references, a collection frees them all. A reference left behind keeps its object alive.
public class Tracker {
    private static final List<WeakReference<Object>> watched = new ArrayList<>();
    private static final int COLLECTIONS = 5;
    private static final long PAUSE_MILLIS = 20;

    public static synchronized <T> T watch(T object) {
        watched.add(new WeakReference<>(object));
        return object;
    }

    public static synchronized int watchedCount() { return watched.size(); }

    // The watched objects still alive after a few collections; forgets the freed ones.
    public static synchronized int aliveAfterCollection() throws InterruptedException {
        for (int round = 0; round < COLLECTIONS; ++round) {
            System.gc();
            watched.removeIf(reference -> reference.get() == null);
            if (watched.isEmpty()) return 0;
            Thread.sleep(PAUSE_MILLIS);
        }
        return watched.size();
    }

    public static synchronized void forget() { watched.clear(); }
}
