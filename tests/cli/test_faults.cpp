// Faults met with real files and processes leave the database as it was, deliver no half-made output, and say so.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "cli_support.h"
#include "dba/database.h"
#include "dba/errors.h"
#include "support/database.h"

namespace fs = std::filesystem;
using namespace clitest;

namespace {

class Faults : public ::testing::Test {
protected:
    testsupport::TempDb tmp;
    std::string db = tmp.path();
    std::string base = " --quarter 20132 --centre 75";

    void SetUp() override { ASSERT_EQ(run("db import --db " + db + " " + testsupport::sample("small.jsonl")).status, 0); }
    Outcome print(const std::string& args, const std::string& prefix = "") {
        return run("print --db " + db + base + " " + args, prefix);
    }
    std::vector<std::string> filesIn(const std::string& dir) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
};

}  // namespace

// An output that is the database, one of its companion files (there or not yet) or another
// output, by any spelling or through a link: refused before anything opens, nothing written.
TEST_F(Faults, EveryOutputIsAFileOfItsOwn) {
    const std::string d = tmp.dir(), before = written(db);
    fs::create_directory(d + "/sub");
    std::ofstream(d + "/e.csv") << "an export of before";
    fs::create_hard_link(d + "/e.csv", d + "/e-hard.pdf");
    fs::create_symlink("test.db", d + "/link.db");
    fs::create_symlink("none.pdf", d + "/dangling.csv");
    struct Case {
        std::string args, words;
    };
    std::vector<Case> cases = {
        {"--output o.pdf --journal ./o.pdf", "--journal ./o.pdf and --output o.pdf are the same file"},
        {"--output o.csv --export sub/../o.csv", "--export sub/../o.csv and --output o.csv are the same file"},
        {"--journal none.pdf --export dangling.csv", "--export dangling.csv and --journal none.pdf"},
        {"--output e-hard.pdf --export e.csv", "--export e.csv and --output e-hard.pdf"},
        {"--journal " + d + "/j --output sub/../j", "--journal " + d + "/j and --output sub/../j"},
        {"--output sub", "--output sub is a folder"},
        {"--output a --split ./a", "--split ./a and --output a are the same file"},
        {"--split sub", "--split sub already exists: name a new folder"},
        {"--split e.csv", "--split e.csv already exists"},
        {"--split a --printer MATRICIELLE", "--split archives the pages of the PDF"},
    };
    // Each file of the database, there or not, under each spelling, run from its folder.
    int n = 0;
    std::vector<std::string> made;
    for (const std::string suffix : {"", "-wal", "-shm", "-journal", "-locks"}) {
        for (const bool there : {false, true}) {
            const std::string name = "test.db" + suffix;
            if (there != fs::exists(d + "/" + name)) {
                if (!there) continue;  // the database itself is always there
                std::ofstream(d + "/" + name) << "companion";
                made.push_back(d + "/" + name);
            }
            const std::string link = "l" + std::to_string(++n) + ".csv", hard = "h" + std::to_string(n) + ".pdf";
            fs::create_symlink(name, d + "/" + link);
            std::vector<std::string> spellings = {d + "/" + name, "./" + name, "sub/../" + name};
            if (there) {
                fs::create_hard_link(d + "/" + name, d + "/" + hard);
                spellings.push_back(hard);
            }
            for (size_t i = 0; i < spellings.size(); ++i) {
                const std::string option = i % 2 ? "--journal " : "--output ";
                cases.push_back({option + spellings[i], option + spellings[i] + " is "});
            }
            cases.push_back({"--export " + link, "--export " + link + " is "});
        }
    }
    // SQLite names the companions after the real path of a linked database.
    cases.push_back({"--journal test.db-wal --db link.db", "is the -wal file of the database --db link.db"});
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(d))
        if (e.is_regular_file()) files[e.path().string()] = slurp(e.path().string());
    for (const Case& c : cases) {
        const std::string args = has(c.args, "--db") ? c.args : c.args + " --db " + db;
        Outcome r = run("print" + base + " " + args, "cd " + d + " &&");
        EXPECT_EQ(r.status, 2) << args << "\n" << r.err;
        EXPECT_TRUE(has(r.err, c.words)) << args << "\n" << r.err;
        for (const auto& e : fs::directory_iterator(d)) {
            if (e.is_regular_file()) {
                EXPECT_EQ(slurp(e.path().string()), files[e.path().string()]) << args << " " << e.path();
            }
        }
    }
    for (const std::string& f : made) fs::remove(f);
    EXPECT_EQ(written(db), before);
}

// An output that cannot be made is found before the run, and standard output that cannot
// be written is a failure too; a dump that is refused leaves no new database behind.
TEST_F(Faults, OutputsThatCannotBeWritten) {
    const std::vector<Refusal> cases = {
        {"--output " + tmp.dir() + "/none/o.pdf", 3, "cannot create"},
        {"--output " + tmp.dir() + "/o.pdf --journal " + tmp.dir() + "/none/j", 3, "cannot create"},
    };
    const std::string before = written(db);
    for (const Refusal& c : cases) {
        Outcome r = print(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        EXPECT_TRUE(has(r.err, c.words)) << c.args << "\n" << r.err;
    }
    EXPECT_EQ(written(db), before);
    EXPECT_FALSE(fs::exists(tmp.dir() + "/o.pdf"));
    for (const std::string& verb : {"export --db " + db, "show --db " + db + " REGULDNT 04581", "query --db " + db + " 'SSELECT REGULDNT'"})
        EXPECT_EQ(run("db " + verb, "", "/dev/full").status, 3) << verb;
    std::ofstream(tmp.dir() + "/bad.jsonl") << "{\"file\": \"A\", \"key\": \"k\", \"fields\": [\"x\"]}\n{oops\n";
    EXPECT_EQ(run("db import --db " + tmp.dir() + "/new.db " + tmp.dir() + "/bad.jsonl").status, 3);
    for (const std::string& f : filesIn(tmp.dir())) EXPECT_EQ(f.rfind("new.db", 0), std::string::npos) << f;
}

TEST_F(Faults, AFullDiskDeliversNothingAndWritesNothing) {
    if (geteuid() != 0) GTEST_SKIP() << "a small full file system needs root to mount a tmpfs";
    const std::string full = tmp.dir() + "/full";
    fs::create_directory(full);
    if (mount("tmpfs", full.c_str(), "tmpfs", 0, "size=12k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    const std::string before = written(db);
    Outcome r = print("--output " + full + "/o.pdf --journal " + tmp.dir() + "/j --split " + full + "/archive");
    const std::vector<std::string> left = filesIn(full);
    umount(full.c_str());
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(has(r.err, "No space left on device")) << r.err;
    EXPECT_TRUE(has(r.err, "nothing was written to the database")) << r.err;
    EXPECT_TRUE(left.empty()) << left.front();
    EXPECT_EQ(written(db), before);
    const std::string journal = slurp(tmp.dir() + "/j");
    EXPECT_FALSE(journal.empty());
    EXPECT_FALSE(has(journal, "END")) << "the journal of an unfinished run has no END";
}

// Another process holds the lock of one aidé's regularisation record: neither of its
// records is kept (its charge detail of the quarter is not created), and it is left out of
// the document and told; the others are printed and written; the status says so.
TEST_F(Faults, AnAideWhoseRecordIsLockedElsewhereIsWrittenNeitherWay) {
    const std::string before = written(db);
    Outcome r;
    {
        testsupport::Holder holder([&] {
            static auto held = testsupport::openDatabase(db);
            held->DBOpenFile("REGULDNT")->DBReadLock("04581");
        });
        r = print("--output " + tmp.dir() + "/o.pdf --journal " + tmp.dir() + "/j");
    }
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(has(r.err, "20 declarations printed to " + tmp.dir() + "/o.pdf, records of 20 written")) << r.err;
    EXPECT_TRUE(has(r.err, "aidé 04581 left out of " + tmp.dir() +
                               "/o.pdf: its records could not be written: record 04581 of REGULDNT is locked"))
        << r.err;
    EXPECT_TRUE(fs::exists(tmp.dir() + "/o.pdf"));
    const std::string journal = slurp(tmp.dir() + "/j");
    EXPECT_FALSE(has(journal, "Code : 04581")) << "its pages are not in the document";
    EXPECT_TRUE(has(journal, "Code : 11344"));
    auto after = testsupport::openDatabase(db, dba::OpenMode::ReadOnly);
    auto detail = after->DBOpenFile("DETAILCHGPARTEMP");
    EXPECT_THROW(detail->DBRead("0458120132"), dba::DbError) << "not created without its regularisation";
    EXPECT_NO_THROW(detail->DBRead("1134420132")) << "the others are written";
    EXPECT_NE(written(db), before);
}

// While another process writes, readers go on at once; a run waits for it, then gives up
// with a clear message and writes nothing.
TEST_F(Faults, ADatabaseAnotherProcessIsWriting) {
    const std::string before = written(db);
    testsupport::Holder holder([&] {
        sqlite3* h = nullptr;
        sqlite3_open(db.c_str(), &h);
        sqlite3_exec(h, "BEGIN IMMEDIATE; UPDATE meta SET value = value WHERE name='dict_version';", nullptr, nullptr,
                     nullptr);
    });
    EXPECT_EQ(written(db), before);
    EXPECT_EQ(run("db query --db " + db + " 'SSELECT CENTREURSSAF'").status, 0);
    Outcome r = print("--output " + tmp.dir() + "/o.pdf --journal " + tmp.dir() + "/j", "DNT_WAIT_SECONDS=1");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(has(r.err, "database is locked")) << r.err;
    EXPECT_FALSE(fs::exists(tmp.dir() + "/o.pdf"));
    EXPECT_FALSE(has(slurp(tmp.dir() + "/j"), "END"));
}

// Another user: a folder it cannot write is found before the run; a database it may only
// read is exported and queried, and a print is refused.
TEST_F(Faults, AnotherUserWhoMayNotWrite) {
    const std::string closed = tmp.dir() + "/closed", user = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    fs::create_directory(closed);
    chmod(closed.c_str(), 0555);
    chmod(tmp.dir().c_str(), 0777);
    for (const std::string& f : filesIn(tmp.dir())) chmod((tmp.dir() + "/" + f).c_str(), 0666);
    const std::string before = written(db);
    Outcome r = print("--output " + closed + "/o.pdf", user);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(has(r.err, "cannot create " + closed + "/o.pdf: Permission denied")) << r.err;
    EXPECT_EQ(written(db), before);
    chmod(db.c_str(), 0444);
    EXPECT_EQ(run("db export --db " + db, user).out, run("db export --db " + db).out);
    EXPECT_EQ(run("db query --db " + db + " 'SSELECT CENTREURSSAF'", user).status, 0);
    r = print("--output " + tmp.dir() + "/o.pdf", user);
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(has(r.err, "cannot be written by this user")) << r.err;
}

// A URI the client library cannot read: every command says so, naming the server without
// its password, and none crashes.
TEST_F(Faults, AnUnreadableUriIsAClearError) {
    const std::string uri = q("postgresql://desk:s3cret@host/base?bogus=1");
    const std::vector<std::pair<std::string, std::string>> commands = {
        {"print --db " + uri + base, "dnt"},
        {"demo --db " + uri, "dnt"},
        {"db import --db " + uri + " " + testsupport::sample("small.jsonl"), "dnt"},
        {"db export --db " + uri, "dnt"},
        {"db query --db " + uri + " 'SSELECT CONTRAT'", "dnt"},
        {"db show --db " + uri + " CONTRAT 1", "dnt"},
        {"db runs --db " + uri, "dnt"},
        {"db run --db " + uri + " 1", "dnt"},
        {"db undo --db " + uri + " 1", "dnt"},
        {"db copy --from " + uri + " --to " + tmp.dir() + "/copy.db", "dnt"},
        {"db copy --from " + db + " --to " + uri, "dnt"},
        {"db init-server --db " + uri, "dnt"},
        {"--db " + uri + " --screenshot " + tmp.dir() + "/s.png", "dnt-gui"},
    };
    for (const auto& [args, program] : commands) {
        Outcome r = run(args, "QT_QPA_PLATFORM=offscreen", "", program);
        EXPECT_EQ(r.status, program == "dnt" ? 3 : 1) << args << "\n" << r.err;
        EXPECT_TRUE(has(r.err, "postgresql://desk:***@host/base?bogus=1")) << args << "\n" << r.err;
        EXPECT_TRUE(has(r.err, "invalid URI query parameter: \"bogus\"")) << args << "\n" << r.err;
        EXPECT_FALSE(has(r.err, "s3cret")) << args << "\n" << r.err;
    }
    EXPECT_FALSE(fs::exists(tmp.dir() + "/copy.db"));
}

// The export that cannot be put in place once the records are committed (a file mounted
// over its place): the declarations are delivered, and the message says that the records
// are written, under which run, and where the finished export is kept.
TEST_F(Faults, AnExportThatCannotBePutInPlaceAfterTheCommit) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file over another needs root";
    const std::string csv = tmp.dir() + "/e.csv";
    std::ofstream(csv) << "before";
    std::ofstream(tmp.dir() + "/over") << "over";
    if (mount((tmp.dir() + "/over").c_str(), csv.c_str(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "cannot mount here: " << std::strerror(errno);
    Outcome r = print("--output " + tmp.dir() + "/o.pdf --export " + csv);
    umount(csv.c_str());
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(has(r.err, "cannot put in place " + csv + ": Device or resource busy")) << r.err;
    EXPECT_TRUE(has(r.err, "21 declarations printed to " + tmp.dir() + "/o.pdf; its records were written (run 1) but "
                           "the export " + csv + " was not put in place: it is kept as " + tmp.dir() + "/.e.csv.dnt-"))
        << r.err;
    EXPECT_TRUE(fs::exists(tmp.dir() + "/o.pdf"));
    EXPECT_EQ(slurp(csv), "before");
    const std::string kept = r.err.substr(r.err.find("kept as ") + 8, tmp.dir().size() + 18);
    EXPECT_TRUE(has(slurp(kept), "\r\n20132;75;04581;")) << kept;
    EXPECT_TRUE(has(run("db runs --db " + db).out, "20132")) << "run 1 stands";
}
