package jp.co.quillbern;

// Keeps a copy of the last copied text for the test to read, and watches the text it was given.
public class ClipBoard {
    public static String copied = null;
    public static void cbCopy(String text) { copied = new String(Tracker.watch(text)); }
}
