package jp.co.quillbern;

// The device's information class, answering with fixed values in fresh objects that it watches.
public class JniBridge {
    public JniBridge() { Tracker.watch(this); }

    public String getAppVersion() { return Tracker.watch(new String("2.7.1")); }
    public int getDeviceFreeStrage() { return 4096; }
    // A device whose calls fail.
    public String getBroken() { throw new IllegalStateException("broken"); }
    public static boolean isBroken() { throw new IllegalStateException("broken"); }
}
