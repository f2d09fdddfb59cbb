// dnt-gui without --db: the person names a file or a server in the database window, which
// proposes the last database, kept in settings of a folder of the test's own (never the
// real user's); and the help pages found where the program runs from.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <filesystem>
#include <fstream>

#include "qt_test_support.h"
#include "support/database.h"
#include "desktop/database_dialog.h"
#include "desktop/help_folder.h"

namespace uiqttest {
namespace {

class DatabaseChoice : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, desktop::toQ(settings.dir()));
    }
    // The window as the person leaves it after `play`; what it returns.
    std::string choose(const std::string& proposed, const std::function<int(desktop::DatabaseDialog&)>& play) {
        person.modal = [&](QDialog& d) { return play(dynamic_cast<desktop::DatabaseDialog&>(d)); };
        return desktop::fromQ(desktop::chooseDatabase(desktop::toQ(proposed)));
    }
    testsupport::TempDb settings;
    ScriptedPresenter person;
};

}  // namespace

TEST_F(DatabaseChoice, AFileOrAServerIsChosenAndTheLastOneProposed) {
    EXPECT_EQ(desktop::fromQ(desktop::lastDatabase()), "");
    // Nothing proposed: a file, whose name the file dialog gives.
    const std::string file = settings.dir() + "/base.db";
    std::string chosen = choose("", [&](desktop::DatabaseDialog& d) {
        EXPECT_TRUE(d.fileChoice().isChecked());
        EXPECT_FALSE(d.openButton().isEnabled());
        desktop::presenter().openFile = [&](QWidget*, const QString&, const QString&, const QString&) {
            return desktop::toQ(file);
        };
        QTest::mouseClick(&d.browse(), Qt::LeftButton);
        EXPECT_TRUE(d.openButton().isEnabled());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(chosen, file);
    desktop::rememberDatabase(desktop::toQ(chosen));
    EXPECT_EQ(desktop::fromQ(desktop::lastDatabase()), file);

    // A server: its URI as typed, remembered without its password, proposed as a server.
    chosen = choose(desktop::fromQ(desktop::lastDatabase()), [](desktop::DatabaseDialog& d) {
        EXPECT_EQ(d.path().text(), d.target());
        QTest::mouseClick(&d.serverChoice(), Qt::LeftButton);
        EXPECT_FALSE(d.path().isEnabled());
        QTest::keyClicks(&d.uri(), "pas une uri");
        EXPECT_FALSE(d.openButton().isEnabled()) << "a URI that is not one";
        d.uri().setText("postgresql://guichet1:secret@dbhost/declarations?sslmode=require&password=x");
        EXPECT_TRUE(d.openButton().isEnabled());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(chosen, "postgresql://guichet1:secret@dbhost/declarations?sslmode=require&password=x");
    desktop::rememberDatabase(desktop::toQ(chosen));
    const std::string remembered = desktop::fromQ(desktop::lastDatabase());
    EXPECT_EQ(remembered, "postgresql://guichet1@dbhost/declarations?sslmode=require");
    EXPECT_FALSE(testsupport::has(testsupport::slurp(settings.dir() + "/dnt/dnt-gui.conf"), "secret"));

    // Cancelled: nothing chosen, the server still proposed.
    chosen = choose(remembered, [](desktop::DatabaseDialog& d) {
        EXPECT_TRUE(d.serverChoice().isChecked());
        EXPECT_EQ(d.uri().text().toStdString(), "postgresql://guichet1@dbhost/declarations?sslmode=require");
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(chosen, "");
}

// Beside the program in a build folder; else where the package installs them, from the
// program's folder.
TEST(HelpFolder, BesideTheProgramElseInstalled) {
    testsupport::TempDb tmp;
    const std::string bin = tmp.dir() + "/usr/bin";
    std::filesystem::create_directories(bin);
    EXPECT_EQ(desktop::helpFolder(bin, "../share/dnt/help"), tmp.dir() + "/usr/share/dnt/help");
    std::ofstream(bin + "/ControleEditDntVardec.html") << "<html></html>";
    EXPECT_EQ(desktop::helpFolder(bin, "../share/dnt/help"), bin);
}

}  // namespace uiqttest
