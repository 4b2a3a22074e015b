#pragma once
// One battle save set: numbered slot files below the writable directory and the list file "p_manage.bin"
// that names them with the MD5 digest of each and the server's save-data version. A slot counts only
// while its file's digest equals the listed one, so a half-written or stale set is never resumed.
//
// Every file is written under a temporary name and renamed over the old one, so a kill or a full disk
// leaves each file either old or new, never cut. A turn writes its slots, then the list: a kill in
// between leaves slots that no longer match the list, which is no set at all, never a mixed one.
//
// Called on the main thread only. A deferred save (DeferWrites) alone writes on a worker thread of its own,
// and every call on the set first waits for that worker, so nothing else ever runs beside it.
#include <msgpack.hpp>

#include <exception>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace reversi::battle::save {

class AbstractManage {
public:
    // The digest of a slot that has not been written since the list was (re)made; it never matches a file.
    static inline const std::string UNWRITTEN_DIGEST = "a";
    static inline const std::string LIST_FILE_NAME = "p_manage.bin";

    class FileInformation {
    public:
        FileInformation() = default;
        FileInformation(std::string directory, std::string fileName)
            : directory_(std::move(directory)), fileName_(std::move(fileName)) {}

        // Writable directory + the set's directory.
        std::string GetPath() const;
        // Where the file is on disk: the MD5 hex of its name stands for the name.
        std::string GetMD5FullPath() const;
        // The MD5 hex of the file's whole content; empty when it cannot be read.
        std::string CalculationMD5() const;

        std::string directory_;
        std::string fileName_;
        std::string digest_ = UNWRITTEN_DIGEST;
    };

    struct GeneralInformation {
        std::string version = UNWRITTEN_DIGEST;
        std::map<int, FileInformation> fileList;
    };

    explicit AbstractManage(std::string basePath);
    AbstractManage(const AbstractManage&) = delete;
    AbstractManage& operator=(const AbstractManage&) = delete;
    // Waits for a deferred save still being written.
    virtual ~AbstractManage();

    // Makes the set usable under the server's save-data version: reads the list, or makes a new one when
    // there is none, it cannot be read, or it was written under another version. False when the directory
    // or the list file cannot be made.
    bool Init(const std::string& version);
    // Registers the kind's slots.
    virtual void InitListInformation() = 0;
    void SetFileInformation(int slot, const std::string& fileName);
    const std::string& GetBasePath() const { return basePath_; }
    const GeneralInformation& GetGeneralInformation() const {
        WaitForWrites();
        return general_;
    }

    // Writes `bytes` as the slot's file and records their digest in the list in memory. False, keeping the
    // slot's old file and digest, when the slot is not listed or the file cannot be written whole.
    bool Save(int slot, const std::string& bytes);
    bool Save(int slot, const msgpack::sbuffer& buffer) {
        return Save(slot, std::string(buffer.data(), buffer.size()));
    }
    // Rewrites the list file from the list in memory. False when it cannot be written whole, and while a
    // slot's last Save failed: that list would pair the slot's older file with the newer others.
    bool SaveGeneralInformation();

    // From here until the next SaveGeneralInformation, Save only keeps each slot's bytes (true for a listed
    // slot), and SaveGeneralInformation hands them to a worker thread, which writes them and then the list
    // exactly as Save and SaveGeneralInformation would, stopping at the first slot that fails; it returns at
    // once, true. A turn's save then costs its frame no file operation.
    void DeferWrites();
    // Forgets the bytes kept since DeferWrites, writing nothing; nothing happens once they were handed over.
    void CancelDeferredWrites();
    // Waits for the worker of the last deferred save; true when it wrote every slot and the list.
    bool WaitForWrites() const;

    // Reads a slot into `out` while the restore flag is set and the file matches its digest. False on any
    // fault, with `out` untouched; it never throws.
    template <class T>
    bool Load(int slot, T& out) const;
    // The slot's bytes under the same conditions, for readers that convert them themselves.
    bool LoadBytes(int slot, std::string& bytes) const { return restoreFlag && readVerified(slot, bytes); }

    // Removes every listed slot file; the list and the digests in memory stay. False when one stays on disk.
    bool Delete();
    // True when every listed slot file matches its digest.
    bool HasInterruptionFileExist() const;

    static bool MakeDirectory(const std::string& path);
    static bool MakeDirectoryRecusive(const std::string& path);

    // Set by the title scene when the player resumes; no slot is read while it is false.
    bool restoreFlag = false;

protected:
    // The bytes of a listed slot whose file matches its digest; false otherwise.
    bool readVerified(int slot, std::string& bytes) const;

private:
    struct DeferredSlot {
        int slot;
        std::string path;
        std::string bytes;
    };
    bool readList();
    void resetList(const std::string& version);
    // What Save and SaveGeneralInformation do on disk, without waiting for the worker.
    bool writeSlot(int slot, const std::string& path, const std::string& bytes);
    bool writeList(const std::string& path);

    FileInformation listInformation_;
    GeneralInformation general_;
    std::string basePath_;
    // Slots whose last Save failed since they were last written.
    std::set<int> staleSlots_;
    bool deferring_ = false;
    std::vector<DeferredSlot> deferred_;
    // The worker of the last deferred save, and whether it wrote everything (read once it has ended).
    mutable std::thread writer_;
    mutable bool written_ = true;
};

namespace detail {

template <class T, class = void>
struct HasSaveForm : std::false_type {};
template <class T>
struct HasSaveForm<T, std::void_t<decltype(std::declval<T&>().msgpack_unpack(std::declval<const msgpack::object&>()))>>
    : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Converts by the type's own save form, element by element for vectors, else by the library's.
template <class T>
void convert(const msgpack::object& object, T& out) {
    if constexpr (HasSaveForm<T>::value) {
        out.msgpack_unpack(object);
    } else if constexpr (IsVector<T>::value) {
        if (object.type != msgpack::type::ARRAY) throw msgpack::type_error();
        out.resize(object.via.array.size);
        for (uint32_t i = 0; i < object.via.array.size; ++i) convert(object.via.array.ptr[i], out[i]);
    } else {
        object.convert(out);
    }
}

// Unpacks one whole object; throws on bytes that are not exactly one.
msgpack::object_handle unpackWhole(const std::string& bytes);

} // namespace detail

template <class T>
bool AbstractManage::Load(int slot, T& out) const {
    std::string bytes;
    if (!restoreFlag || !readVerified(slot, bytes)) return false;
    try {
        const msgpack::object_handle handle = detail::unpackWhole(bytes);
        T read{};
        detail::convert(handle.get(), read);
        out = std::move(read);
        return true;
    } catch (const std::exception&) {
        // A file that matches its digest but not its type: written by another version of a writer.
        return false;
    }
}

} // namespace reversi::battle::save
