/*
 * Holds a map from slot numbers to file names and digests, and carries it and the slot bytes to
 * and from disk as msgpack. Init fills the map from the derived class's InitListInformation, then
 * from the list file. Save writes a slot and updates its digest in memory; SaveGeneralInformation
 * then writes the list, and only that makes the new digests count after a restart. While saves are
 * deferred, one worker thread does both steps on the same members, so the public methods that
 * touch the map join it first.
 */
#include "reversi/battle/save/AbstractManage.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "lib/extension/MD5.h"
#include "lib/extension/util/UnpackLimit.h"
#include "reversi/battle/save/SaveFile.h"
#include "reversi/quest/data/SaveForm.h"

namespace reversi::battle::save {

namespace {

constexpr std::size_t LIST_BUFFER_START = 8192;
constexpr uint32_t LIST_FIELDS = 2;
constexpr uint32_t ENTRY_FIELDS = 3;
constexpr mode_t DIRECTORY_MODE = 0777;

std::string writablePath() { return engine::FileUtils::getInstance().getWritablePath(); }

using quest::data::saveform::Packer;
using quest::data::saveform::packText;
using quest::data::saveform::textOf;

// The layout is [version, {slot: [directory, name, digest]}]. readList and entryOf take the fields
// by position, so their order and the two field counts must change together.
std::string packList(const AbstractManage::GeneralInformation& general) {
    msgpack::sbuffer buffer(LIST_BUFFER_START);
    Packer packer(buffer);
    packer.pack_array(LIST_FIELDS);
    packText(packer, general.version);
    packer.pack_map(static_cast<uint32_t>(general.fileList.size()));
    for (const auto& [slot, file] : general.fileList) {
        packer.pack_int(slot);
        packer.pack_array(ENTRY_FIELDS);
        packText(packer, file.directory_);
        packText(packer, file.fileName_);
        packText(packer, file.digest_);
    }
    return {buffer.data(), buffer.size()};
}

// A shorter entry keeps the defaults of its missing trailing members. An entry may not place its file
// outside the set's directory: the list decides what Save writes and Delete removes.
AbstractManage::FileInformation entryOf(const msgpack::object& object, const std::string& basePath) {
    if (object.type != msgpack::type::ARRAY) throw msgpack::type_error();
    const msgpack::object_array& fields = object.via.array;
    AbstractManage::FileInformation file(basePath, "");
    if (fields.size > 0) file.directory_ = textOf(fields.ptr[0]);
    if (file.directory_ != basePath) throw msgpack::type_error();
    if (fields.size > 1) file.fileName_ = textOf(fields.ptr[1]);
    if (fields.size > 2) file.digest_ = textOf(fields.ptr[2]);
    return file;
}

} // namespace

namespace detail {

msgpack::object_handle unpackWhole(const std::string& bytes) {
    // Nothing in a set is larger than the file that holds it, nor deep.
    const std::size_t size = bytes.size();
    const msgpack::unpack_limit limit = lib::extension::util::unpackLimit(size);
    std::size_t offset = 0;
    msgpack::object_handle handle = msgpack::unpack(bytes.data(), size, offset, nullptr, nullptr, limit);
    // Unpacking stops after the first object: if that ends at byte 8 of a 10-byte file, offset is
    // 8 and the file is refused.
    if (offset != size) throw msgpack::insufficient_bytes("trailing bytes after the object");
    return handle;
}

} // namespace detail

std::string AbstractManage::FileInformation::GetPath() const { return writablePath() + directory_; }

std::string AbstractManage::FileInformation::GetMD5FullPath() const {
    return GetPath() + lib::extension::md5(fileName_);
}

std::string AbstractManage::FileInformation::CalculationMD5() const {
    std::string bytes;
    if (!savefile::read(GetMD5FullPath(), bytes)) return "";
    return lib::extension::md5(bytes);
}

// listInformation_ is declared before basePath_, so it copies the argument before the move empties
// it; the member order in the class matters here.
AbstractManage::AbstractManage(std::string basePath)
    : listInformation_(basePath, LIST_FILE_NAME), basePath_(std::move(basePath)) {}

// The worker uses this object's members, and destroying a thread that is still joinable ends the
// program.
AbstractManage::~AbstractManage() { WaitForWrites(); }

// Replaces an entry already there, so the slot's digest falls back to UNWRITTEN_DIGEST until the
// next successful write.
void AbstractManage::SetFileInformation(int slot, const std::string& fileName) {
    WaitForWrites();
    general_.fileList[slot] = FileInformation(basePath_, fileName);
}

bool AbstractManage::Init(const std::string& version) {
    WaitForWrites();
    // Has to run before readList: registering a slot resets its digest, which would wipe the
    // digests read from disk.
    InitListInformation();
    if (!savefile::exists(listInformation_.GetMD5FullPath())) {
        if (!MakeDirectoryRecusive(listInformation_.GetPath())) return false;
        general_.version = version;
        return SaveGeneralInformation();
    }
    // A list that cannot be read is treated like one of another version: no old slot is ever trusted.
    if (!readList() || general_.version != version) {
        resetList(version);
        return SaveGeneralInformation();
    }
    return true;
}

bool AbstractManage::readList() {
    std::string bytes;
    if (!savefile::read(listInformation_.GetMD5FullPath(), bytes)) return false;
    try {
        const msgpack::object_handle handle = detail::unpackWhole(bytes);
        const msgpack::object& root = handle.get();
        if (root.type != msgpack::type::ARRAY || root.via.array.size < LIST_FIELDS) throw msgpack::type_error();
        const msgpack::object& map = root.via.array.ptr[1];
        if (map.type != msgpack::type::MAP) throw msgpack::type_error();
        // Works on a copy that starts with the registered slots. A slot the file does not mention
        // keeps its registered entry, and a throw halfway leaves general_ as it was.
        GeneralInformation read = general_;
        read.version = textOf(root.via.array.ptr[0]);
        for (uint32_t i = 0; i < map.via.map.size; ++i)
            read.fileList[map.via.map.ptr[i].key.as<int>()] = entryOf(map.via.map.ptr[i].val, basePath_);
        general_ = std::move(read);
        return true;
    } catch (const std::exception& error) {
        engine::log::warning("save: the list of {} is unreadable ({})", basePath_, error.what());
        return false;
    }
}

void AbstractManage::resetList(const std::string& version) {
    general_ = GeneralInformation{};
    general_.version = version;
    // Failed writes of the discarded list no longer matter; a slot left in here would make
    // writeList refuse the new list.
    staleSlots_.clear();
    InitListInformation();
}

bool AbstractManage::Save(int slot, const std::string& bytes) {
    WaitForWrites();
    const auto found = general_.fileList.find(slot);
    if (found == general_.fileList.end()) return false;
    if (deferring_) {
        // The path is worked out now, on the calling thread, so the worker gets it ready-made. A
        // slot saved twice is kept twice and written in order, so the later bytes win.
        deferred_.push_back({slot, found->second.GetMD5FullPath(), bytes});
        return true;
    }
    return writeSlot(slot, found->second.GetMD5FullPath(), bytes);
}

bool AbstractManage::writeSlot(int slot, const std::string& path, const std::string& bytes) {
    if (!savefile::write(path, bytes)) {
        // The digest stays that of the slot's last good write, and the mark blocks writeList until
        // this slot is written or the list is reset.
        staleSlots_.insert(slot);
        return false;
    }
    // The digest of what was meant to be written: a file that differs from it never counts.
    general_.fileList[slot].digest_ = lib::extension::md5(bytes);
    staleSlots_.erase(slot);
    return true;
}

bool AbstractManage::SaveGeneralInformation() {
    WaitForWrites();
    if (!deferring_) return writeList(listInformation_.GetMD5FullPath());
    deferring_ = false;
    // Set before the thread starts and turned true only by its last step, so an early return in
    // the worker counts as failure. The true returned below only says the work was handed over;
    // WaitForWrites gives the outcome.
    written_ = false;
    writer_ = std::thread([this, slots = std::move(deferred_), list = listInformation_.GetMD5FullPath()] {
        for (const DeferredSlot& each : slots)
            if (!writeSlot(each.slot, each.path, each.bytes)) return;
        written_ = writeList(list);
    });
    // A moved-from vector is valid but its content is unspecified; clearing makes it empty for
    // certain.
    deferred_.clear();
    return true;
}

bool AbstractManage::writeList(const std::string& path) {
    if (!staleSlots_.empty()) {
        engine::log::warning("save: the list of {} is kept, slot {} was not written", basePath_, *staleSlots_.begin());
        return false;
    }
    return savefile::write(path, packList(general_));
}

void AbstractManage::DeferWrites() {
    WaitForWrites();
    deferring_ = true;
    deferred_.clear();
}

// Needs no wait: the worker has taken its slots into its own closure and uses neither of these
// members.
void AbstractManage::CancelDeferredWrites() {
    deferring_ = false;
    deferred_.clear();
}

// Joining also makes the worker's changes to written_, the digests and staleSlots_ visible to the
// caller. The thread is not joinable afterwards, so further calls return at once with the result
// of the last deferred save.
bool AbstractManage::WaitForWrites() const {
    if (writer_.joinable()) writer_.join();
    return written_;
}

bool AbstractManage::readVerified(int slot, std::string& bytes) const {
    WaitForWrites();
    const auto found = general_.fileList.find(slot);
    if (found == general_.fileList.end()) return false;
    std::string read;
    if (!savefile::read(found->second.GetMD5FullPath(), read)) return false;
    // Hashes the very bytes that are handed out rather than reading the file a second time, so
    // what was checked is what the caller gets.
    if (lib::extension::md5(read) != found->second.digest_) return false;
    bytes = std::move(read);
    return true;
}

bool AbstractManage::Delete() {
    WaitForWrites();
    bool removed = true;
    // The remove call stands left of the && so that one failure does not skip the remaining files.
    for (const auto& [slot, file] : general_.fileList) removed = savefile::remove(file.GetMD5FullPath()) && removed;
    return removed;
}

bool AbstractManage::HasInterruptionFileExist() const {
    WaitForWrites();
    for (const auto& [slot, file] : general_.fileList)
        if (file.CalculationMD5() != file.digest_) return false;
    return true;
}

bool AbstractManage::MakeDirectory(const std::string& path) {
    // The mask is cleared so the set's folders get the mode asked for, as the other files below it have.
    const mode_t mask = ::umask(0);
    // A folder that already exists counts as made; errno is read straight after the failed mkdir,
    // before another call can change it.
    const bool made = ::mkdir(path.c_str(), DIRECTORY_MODE) == 0 || errno == EEXIST;
    ::umask(mask);
    return made;
}

// Tries the path itself first, then climbs until a parent can be made and creates the rest on the
// way back. With only "/w" present, "/w/a/b/" fails, then "/w/a" is made, then "/w/a/b/". Gives up
// when no slash is left or the parent would be the root.
bool AbstractManage::MakeDirectoryRecusive(const std::string& path) {
    if (MakeDirectory(path)) return true;
    std::string parent = path;
    if (!parent.empty() && parent.back() == '/') parent.pop_back();
    const std::size_t slash = parent.rfind('/');
    if (slash == std::string::npos) return false;
    parent.resize(slash);
    if (parent.empty() || parent == path) return false;
    return MakeDirectoryRecusive(parent) && MakeDirectory(path);
}

} // namespace reversi::battle::save
