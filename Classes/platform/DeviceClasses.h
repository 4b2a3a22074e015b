#pragma once
// The device side's class paths, as the lookup service takes them.
namespace platform::device_class {

inline constexpr const char* ACTIVITY = "jp/co/quillbern/MorvenquilReversi";
inline constexpr const char* JNI_BRIDGE = "jp/co/quillbern/JniBridge";
inline constexpr const char* CLIP_BOARD = "jp/co/quillbern/ClipBoard";
inline constexpr const char* GCM_REGISTER = "jp/co/quillbern/GCMRegister";
inline constexpr const char* KAMCORD_CONNECTOR = "jp/co/quillbern/KamcordConnector";
inline constexpr const char* SHOW_BROWSER = "jp/co/quillbern/ShowBrowser";
inline constexpr const char* NATIVE_UTILS = "jp/co/quillbern/util/NativeUtils";
// The activity's static getter of itself.
inline constexpr const char* ACTIVITY_GETTER = "getJavaActivity";

} // namespace platform::device_class
