// Runs the content builder on the small sources in tests/data/content and checks what it promises: every kind
// of output, nothing rebuilt when nothing changed, the same bytes on every run, and errors that name the file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one run of the builder left: its exit status, or -1 when it did not exit normally, and what
// it printed on both streams.
struct BuildRun {
    int status = -1;
    std::string output;
};

// Every packaged file that the test sources make.
const std::vector<std::string> OUTPUTS = {
    "pictures/panel.png",
    "ui/SYS_UI/sheets/chips.plist",
    "ui/SYS_UI/sheets/chips.png",
    "font/tiny.fnt",
    "font/tiny.png",
    "fonts/tiny.ttf",
    "pictures/puff.plist",
    "ui/tiny/file.plist",
    "ui/SYS_UI/tiny.json",
    "ui/tiny/Published-iOS/tiny.ccbi",
    "ui/tiny/Published-iOS/tiny_copy.ccbi",
    "maps/tiles.png",
    "maps/board.tmx",
    "maps/board.tmx.key",
    "maps/tmx_component.plist",
    "sound/se/tick.ogg",
    "download/maps.zip",
    "download/maps.zip.key",
    "master_data/m_unit_skill/1.dat",
    "master_data/m_unit_skill/1.dat.key",
    "tiny.book",
};
// An MD5 digest has 128 bits, which makes 32 hex digits.
constexpr std::size_t MD5_HEX_LENGTH = 32;

// Reads bytes unchanged. A file that cannot be opened gives an empty string, so a search for
// expected text in a missing output fails the check.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The advance of `glyph` in a BMFont text description, or -1 when it has none.
// One number of a glyph's line in a BMFont text ("xadvance", "height", ...), or -1.
int glyphField(const std::string& font, char glyph, const std::string& field) {
    // The glyph's character code is its id: '3' is looked up as "char id=51 ". The closing space
    // keeps an id such as 510 from matching.
    const std::string line = "char id=" + std::to_string(static_cast<int>(glyph)) + " ";
    const std::size_t at = font.find(line);
    if (at == std::string::npos) return -1;
    // The leading space makes the whole field name match, so "advance" would not be found inside
    // "xadvance".
    const std::size_t value = font.find(" " + field + "=", at);
    // The 2 skips the space before the name and the "=" after it; stoi then stops at the first
    // character that is not part of the number.
    return value == std::string::npos ? -1 : std::stoi(font.substr(value + field.size() + 2));
}

int glyphAdvance(const std::string& font, char glyph) { return glyphField(font, glyph, "xadvance"); }

// Relative path -> contents of every file below `dir`.
std::map<std::string, std::string> readTree(const fs::path& dir) {
    // Keyed by path relative to `dir`, so trees in two different folders can be compared directly.
    // Folders themselves are left out, so an empty one goes unnoticed.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = readFile(entry.path());
    return files;
}

// Has the same keys as readTree. Comparing times as well as contents tells a file that was left
// alone from one written again with the same bytes.
std::map<std::string, fs::file_time_type> writeTimes(const fs::path& dir) {
    std::map<std::string, fs::file_time_type> times;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) times[fs::relative(entry.path(), dir).string()] = entry.last_write_time();
    return times;
}

// An empty string passes, so callers check the length as well.
bool isLowerHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Gives each test its own working folder with a private copy of the sources and space for several
// output folders. Tests change sources with writeSource(), run the builder as a separate process
// with build(), and then look at the files and messages it leaves.
class ContentBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The process id and the test's name keep tests running side by side out of each other's
        // folders.
        root_ = fs::temp_directory_path() / ("mq-content-" + std::to_string(::getpid()) + "-" + test);
        // Clears what an earlier process with the same id may have left, so that the test starts
        // from nothing.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The tests add, rewrite and delete sources, so they work on a copy and leave the test
        // data unchanged.
        fs::copy(fs::path(MQ_TEST_DATA_DIR) / "content", sources(), fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path sources() const { return root_ / "content"; }
    fs::path out(const std::string& name = "out") const { return root_ / name; }

    BuildRun build(const fs::path& outDir) const {
        // The log lies beside the source and output folders, not inside them, so it does not show
        // up in readTree(). Each run overwrites it.
        const fs::path log = root_ / "build.log";
        // The paths stand in single quotes for the shell, so they may contain spaces but not a
        // single quote. Errors are redirected after the output, which sends both streams to the
        // log.
        const std::string command = "/usr/bin/python3 '" + std::string(MQ_CONTENT_BUILDER) + "' --source '" +
                                    sources().string() + "' --out '" + outDir.string() + "' --jobs 2 > '" +
                                    log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code: a builder that exits with 1 typically
        // shows up as 256, which WEXITSTATUS turns back into 1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(log)};
    }

    void writeSource(const std::string& name, const std::string& text) const {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // next build starts. An existing source of that name is replaced.
        std::ofstream(sources() / name, std::ios::binary) << text;
    }

private:
    fs::path root_;
};

TEST_F(ContentBuilderTest, BuildsEveryKindIntoPlainPackagedFiles) {
    const BuildRun run = build(out());
    // Stops here when the build fails, with the builder's own messages, as the checks below would
    // just report missing text.
    ASSERT_EQ(run.status, 0) << run.output;
    for (const std::string& output : OUTPUTS) EXPECT_TRUE(fs::is_regular_file(out() / output)) << output;

    // Styles, templates and families leave plain widgets behind: three stepped slots, no builder keys.
    const std::string layout = readFile(out() / "ui/SYS_UI/tiny.json");
    // The expected text includes line breaks and indentation, so this pins the written layout of
    // the JSON as well as its values.
    EXPECT_NE(layout.find("\"name\": \"slot_3\",\n    \"image\": \"chip_b.png\",\n    \"position\": [140, 100]"),
              std::string::npos)
        << layout;
    EXPECT_NE(layout.find("\"fontName\": \"M PLUS 1 Bold\""), std::string::npos);
    EXPECT_NE(layout.find("\"texturesPng\": [\"sheets/chips.png\"]"), std::string::npos)
        << "sheets go by their picture";
    // These keys are the builder's shorthand and must be resolved before packaging, so none may
    // remain in the output.
    for (const char* builderKey : {"\"style\"", "\"template\"", "\"family\"", "\"with\""})
        EXPECT_EQ(layout.find(builderKey), std::string::npos) << builderKey;

    // Named nodes become numbered ones; compact keys become objects.
    const std::string timeline = readFile(out() / "ui/tiny/Published-iOS/tiny.ccbi");
    EXPECT_NE(timeline.find("\"node\": 1,\n     \"property\": \"scale\""), std::string::npos) << timeline;
    EXPECT_NE(timeline.find("{\"t\": 0.25, \"v\": [1, 1], \"ease\": \"backOut\"}"), std::string::npos);
    EXPECT_EQ(readFile(out() / "ui/tiny/Published-iOS/tiny_copy.ccbi"), timeline)
        << "a listed name gets the same timeline";

    // This file is not in OUTPUTS, so this is the check that covers it: if it were missing, the
    // text read would be empty and the search would fail.
    EXPECT_NE(readFile(out() / "ui/background/tiny.ssba").find("{\"f\": 60, \"a\": 255}"), std::string::npos);

    const std::string sheet = readFile(out() / "ui/SYS_UI/sheets/chips.plist");
    // The panel picture is expected inside the sheet as well as on its own under pictures/.
    for (const char* frame : {"<key>chip_a.png</key>", "<key>chip_b.png</key>", "<key>panel.png</key>"})
        EXPECT_NE(sheet.find(frame), std::string::npos) << frame;
    const std::string font = readFile(out() / "font/tiny.fnt");
    EXPECT_NE(font.find("chars count=4"), std::string::npos);
    // "3" is drawn as the sign "MAX": one glyph as wide as its three letters.
    EXPECT_GT(glyphAdvance(font, '3'), 2 * glyphAdvance(font, '0')) << font;
    // "1" and "2" (drawn as "22") stand on plates of one size, so that one laid over the other hides it.
    EXPECT_EQ(glyphAdvance(font, '1'), glyphAdvance(font, '2')) << font;
    // The plate adds width, so a plated sign must advance further than the plain "0".
    EXPECT_GT(glyphAdvance(font, '1'), glyphAdvance(font, '0')) << font;
    // A plate hugs its sign at the top of the line, so a sign centred on a picture's edge covers little of it.
    const std::size_t lineAt = font.find("lineHeight=");
    // Must hold before going on, since the number is read at an offset from this position.
    ASSERT_NE(lineAt, std::string::npos);
    const int lineHeight = std::stoi(font.substr(lineAt + std::string("lineHeight=").size()));
    for (char plated : {'1', '2'}) {
        EXPECT_EQ(glyphField(font, plated, "yoffset"), 0) << plated;
        EXPECT_LT(glyphField(font, plated, "height"), lineHeight) << plated;
    }
    EXPECT_NE(readFile(out() / "pictures/puff.plist").find("<key>gravityy</key>\n\t<real>-10.0</real>"),
              std::string::npos);

    // The count of 2 agrees with the two .ccbi files that OUTPUTS lists in that folder.
    EXPECT_NE(readFile(out() / "ui/tiny/file.plist")
                  .find("<key>ccbi_num</key>\n\t<integer>2</integer>\n\t<key>name</key>\n\t<string>tiny"),
              std::string::npos);

    for (const char* key : {"download/maps.zip.key", "maps/board.tmx.key"}) {
        // The length is checked along with the digits, because an empty digest would pass the
        // digit test alone.
        const std::string digest = readFile(out() / key);
        EXPECT_EQ(digest.size(), MD5_HEX_LENGTH) << key;
        EXPECT_TRUE(isLowerHex(digest)) << key;
    }
    // Zip files start with these two letters.
    EXPECT_EQ(readFile(out() / "download/maps.zip").substr(0, 2), "PK");

    // A master row packs as the server's row: every column of the table in order, defaults for those not given,
    // flags as integers and times as text.
    const std::string row = readFile(out() / "master_data/m_unit_skill/1.dat");
    // In MessagePack 0xdc opens an array with a 16-bit length, and 0x0012 is 18; the one-byte form
    // ends at 15 elements. The explicit length of 3 is needed because the zero byte would
    // otherwise end the string.
    EXPECT_EQ(row.substr(0, 3), std::string("\xdc\x00\x12", 3)) << "18 columns";
    // Ten bytes after the array header: one for the number 1, six for "Rally" with its length
    // byte, one for an empty string, one for 5 and one for -2, which is packed as 0xfe.
    EXPECT_EQ(row.substr(3, 10), std::string("\x01\xa5Rally\xa0\x05\xfe\x01", 10));
    // 0xb3 announces a string of 19 characters, so the last column takes 20 bytes. The literal is
    // split because the digits of the year would otherwise be read as part of the hex escape.
    EXPECT_EQ(row.substr(row.size() - 20), "\xb3"
                                           "2000-01-01 00:00:00");
    EXPECT_EQ(readFile(out() / "tiny.book"), "f5d6c3\nf5f6\n");
    // OpenType fonts with CFF outlines start with this tag, whatever their file extension.
    EXPECT_EQ(readFile(out() / "fonts/tiny.ttf").substr(0, 4), "OTTO") << "the installed face itself";
    const std::string components = readFile(out() / "maps/tmx_component.plist");
    EXPECT_NE(components.find("<key>board.tmx</key>\n\t<dict>\n\t\t<key>image</key>\n\t\t<array>\n\t\t\t"
                              "<string>tiles.png</string>"),
              std::string::npos)
        << components;
}

// A family is one source entry that makes `count` files. In member n, {n} becomes the number and
// each variable takes the nth value of its list.
TEST_F(ContentBuilderTest, FamiliesOfSheetsAndTimelinesMakeOneFileAMember) {
    // Member 1 takes chip = a and member 2 takes chip = b, so sheets/pair_1 holds chip_a and
    // sheets/pair_2 holds chip_b.
    writeSource("pair.atlas.yaml",
                "sheets:\n  - out: \"sheets/pair_{n}\"\n    family: {count: 2, vars: {chip: [a, b]}}\n"
                "    pictures: [\"chip_{chip}\"]\n");
    // The tag placeholder is written inside a string, yet the checks below expect a plain number,
    // 7 or 8, in the timeline.
    writeSource("pair.timeline.yaml",
                "out: \"ui/pair/Published-iOS/{n}.ccbi\"\nfamily: {count: 2, vars: {tag: [7, 8]}}\n"
                "root: {type: Node, children: [{name: dot, type: Node, tag: \"{tag}\"}]}\n"
                "sequences:\n  - {name: go, autoplay: true, duration: 0.5}\n");
    const BuildRun run = build(out());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(readFile(out() / "sheets/pair_1.plist").find("<key>chip_a.png</key>"), std::string::npos);
    // Shows that a member gets its own value and not the whole list. The line before has already
    // shown that the sheet was written, as a missing one would pass this check too.
    EXPECT_EQ(readFile(out() / "sheets/pair_1.plist").find("<key>chip_b.png</key>"), std::string::npos);
    EXPECT_NE(readFile(out() / "sheets/pair_2.plist").find("<key>chip_b.png</key>"), std::string::npos);
    EXPECT_NE(readFile(out() / "ui/pair/Published-iOS/1.ccbi").find("\"tag\": 7"), std::string::npos);
    EXPECT_NE(readFile(out() / "ui/pair/Published-iOS/2.ccbi").find("\"tag\": 8"), std::string::npos);
}

TEST_F(ContentBuilderTest, SecondRunRebuildsNothingAndEveryRunGivesTheSameBytes) {
    ASSERT_EQ(build(out()).status, 0);
    // Contents and times are both recorded before the second run, since that run works in the same
    // folder.
    const auto first = readTree(out());
    const auto times = writeTimes(out());

    const BuildRun again = build(out());
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NE(again.output.find("0 built"), std::string::npos) << again.output;
    // Compares whole maps, so a file added, removed or rewritten by the second run would show up
    // here.
    EXPECT_EQ(writeTimes(out()), times);
    EXPECT_EQ(readTree(out()), first);

    // A fresh folder gets the very same files, manifest included.
    ASSERT_EQ(build(out("fresh")).status, 0);
    // A new folder holds nothing to reuse, so every file is made again. Equal counts, together
    // with each name found with equal bytes, mean that the two trees match.
    const auto fresh = readTree(out("fresh"));
    ASSERT_EQ(fresh.size(), first.size());
    for (const auto& [name, bytes] : first) EXPECT_TRUE(fresh.count(name) && fresh.at(name) == bytes) << name;
}

// Goes through three changes in one output folder, each starting from the state the last one left:
// an edited source, a damaged output and a deleted source.
TEST_F(ContentBuilderTest, ChangedSourceRebuildsItsOutputsAndVanishedSourceTakesThemAway) {
    ASSERT_EQ(build(out()).status, 0);
    const auto before = readTree(out());

    writeSource("tiny.particles.yaml", "particles:\n  - out: pictures/puff.plist\n    textureFileName: panel.png\n"
                                       "    duration: 2\n");
    const BuildRun changed = build(out());
    ASSERT_EQ(changed.status, 0) << changed.output;
    // One edited source must lead to one build, with the other outputs kept.
    EXPECT_NE(changed.output.find("1 built"), std::string::npos) << changed.output;
    // at() throws when the file is gone, so a vanished output fails the test too.
    EXPECT_NE(readTree(out()).at("pictures/puff.plist"), before.at("pictures/puff.plist"));

    // A tampered output is noticed and made again.
    std::ofstream(out() / "font/tiny.fnt", std::ios::binary) << "broken";
    // No source changed for this run, so the builder can notice the damage only by looking at the
    // output itself.
    ASSERT_EQ(build(out()).status, 0);
    EXPECT_EQ(readFile(out() / "font/tiny.fnt"), before.at("font/tiny.fnt"));

    // With its source gone, the package and its key file must both go, while the build still
    // succeeds and the map, which has a source of its own, stays.
    fs::remove(sources() / "tiny.zip.yaml");
    const BuildRun removed = build(out());
    ASSERT_EQ(removed.status, 0) << removed.output;
    EXPECT_FALSE(fs::exists(out() / "download/maps.zip"));
    EXPECT_FALSE(fs::exists(out() / "download/maps.zip.key"));
    EXPECT_TRUE(fs::exists(out() / "maps/board.tmx"));
}

// One malformed source: the name it is written under, its text, and a part of the message the
// builder must print.
struct BadSource {
    const char* file;
    const char* text;
    const char* where; // what the message must name: the file and, where known, line and key
};

TEST_F(ContentBuilderTest, MalformedSourcesFailNamingTheFileAndKeepOtherOutputs) {
    // A good build comes first, so that there are outputs for the failing runs to keep.
    ASSERT_EQ(build(out()).status, 0);
    const BadSource cases[] = {
        {"broken.layout.yaml", "out: ui/x.json\nroot: {type: Layout\n", "broken.layout.yaml:3"},
        {"style.layout.yaml", "use: [look.yaml]\nout: ui/x.json\nroot:\n  type: Text\n  style: missing\n",
         "style.layout.yaml:4: root.style: no style named 'missing'"},
        {"escape.particles.yaml", "particles:\n  - {out: ../../escape.plist, textureFileName: panel.png}\n",
         "escape.particles.yaml:2: out"},
        {"typo.layout.yaml", "out: ui/y.json\nroot: {type: Button, positon: [1, 2]}\n",
         "typo.layout.yaml:2: root.positon: is not a key of a Button"},
        {"sheet.layout.yaml", "out: ui/z.json\ntexturesPng: [sheets/nowhere.plist]\nroot: {type: Layout}\n",
         "sheet.layout.yaml: 'ui/SYS_UI/sheets/nowhere.plist' is not made by any source"},
        {"order.ssba.yaml",
         "out: o.ssba\nframes: 9\nsize: [1, 1]\nparts:\n  - name: p\n    image: p.png\n"
         "    keys: [[5, {x: 1}], [2, {x: 0}]]\n",
         "order.ssba.yaml:5: p.keys: frames must rise from key to key"},
        {"lost.atlas.yaml", "out: sheets/lost\npictures: [nowhere]\n", "lost.atlas.yaml:1: pictures"},
        {"twice.sounds.yaml", "sounds: []\nsounds: []\n", "twice.sounds.yaml:2"},
        {"empty.dict.yaml", "dictionaries:\n  - {out: e.plist, values: {gap: null}}\n", "empty.dict.yaml:2: gap"},
        {"chain.timeline.yaml", "out: t.ccbi\nroot: {type: Node}\nsequences:\n  - {name: a, chainedTo: b}\n",
         "chain.timeline.yaml:1: sequences: 'a' chains to unknown 'b'"},
        // Found while drawing, not while reading: Pango would otherwise draw some other font.
        {"dangling.masters.yaml", "table: m_unit_main\nrows:\n  - {m_unit_main_id: 1, m_unit_skill_id: 7}\n",
         "dangling.masters.yaml:3: m_unit_skill_id: names m_unit_skill row 7, which no source gives"},
        {"column.masters.yaml", "table: m_unit_skill\nrows:\n  - {m_unit_skill_id: 2, nmae: x}\n",
         "column.masters.yaml:3: nmae: is not a column of m_unit_skill"},
        {"stage.masters.yaml",
         "table: m_stage_main\nrows:\n  - {m_stage_main_id: 5, m_area_main_id: 2, "
         "stage_no_of_area: 1, floor_max: 1}\n",
         "stage.masters.yaml:3: needs 'tilemap/quest/data/2/1/1/1.tmx', which no source makes"},
        {"lonely.map.yaml",
         "tileset: {name: t, image: maps/t.png, tile: [40, 40], pictures: [chip_a, chip_b]}\ncheck: reversi\n"
         "legend: {\".\": {}, P: {common: chip_b}}\nlayers: [{name: common}]\nmaps:\n  - out: maps/lonely.tmx\n"
         "    grid: \"......\\n......\\n..P...\\n...P..\\n......\\n......\"\n",
         "lonely.map.yaml:6: grid: maps/lonely.tmx: both sides need starting discs"},
        {"unknown.quests.yaml", "out: server/q.json\nstages:\n  - {stage: 9, floors: []}\n",
         "unknown.quests.yaml:3: stage: names m_stage_main row 9, which no source gives"},
        {"illegal.book.yaml", "out: x.book\nlines: [f5f4e3f6d3c5, f5e6]\n",
         "illegal.book.yaml:1: lines: line 2 (f5e6): move 2 'e6' is not legal"},
        {"nosuch.typefaces.yaml", "typefaces:\n  - {out: fonts/x.ttf, family: Nosuch, style: Bold}\n",
         "nosuch.typefaces.yaml:2: family: no installed font of the family \"Nosuch\""},
        {"nosuch.font.yaml", "out: font/x\nsize: 20\nchars: \"12\"\nfont: \"Nosuch Bold\"\n",
         "nosuch.font.yaml: cannot be built: font family 'Nosuch' is not installed"},
        {"standin.font.yaml", "out: font/y\nsize: 20\nchars: \"12\"\ndrawAs: \"1\"\n",
         "standin.font.yaml:1: drawAs: must give one character for each of `chars`"},
        {"signs.font.yaml", "out: font/y\nsize: 20\nchars: \"12\"\ndrawAs: [\"Lv\", \"\"]\n",
         "signs.font.yaml:1: drawAs: must list a non-empty sign for each of `chars`"},
        {"alternate.font.yaml", "out: font/y\nsize: 20\nchars: \"12\"\naltChars: \"3\"\naltFill: white\n",
         "alternate.font.yaml:1: altChars: must be characters of `chars`"},
    };
    // The cases use EXPECT checks, so one that fails does not keep the rest from running.
    for (const BadSource& bad : cases) {
        writeSource(bad.file, bad.text);
        const BuildRun run = build(out());
        EXPECT_NE(run.status, 0) << bad.file;
        // A non-zero status could have another cause, so the message must also name this mistake.
        EXPECT_NE(run.output.find(bad.where), std::string::npos) << run.output;
        // Removed before the next case, which must fail for its own mistake and not for this one.
        fs::remove(sources() / bad.file);
        // A failed run must leave the outputs of the good sources in place; this looks at whether
        // they exist, not at their bytes.
        for (const std::string& output : OUTPUTS) EXPECT_TRUE(fs::exists(out() / output)) << bad.file << " " << output;
    }
}

} // namespace
