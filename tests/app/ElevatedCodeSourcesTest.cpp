// The instance elevated on a user's behalf loads code only from the program and the system's own
// folders, whatever the user left in his: no compiled QML unit or shader program from his cache
// folder, no Qt Quick Controls style his environment names.
#include "ProgramFixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLibraryInfo>

#include <map>
#include <string>
#include <vector>

namespace {

using tw::test::ElevatedInUsersFolders;

// The Qt module file the main screen uses that Qt ships without its compiled unit: the engine
// compiles it and caches the unit under a name made from the file's path.
QString colorOverlaySource()
{
    return QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath) + "/QtGraphicalEffects/ColorOverlay.qml";
}

QString cachedUnitName(const QString& source)
{
    return QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1).toHex()) + ".qmlc";
}

// Every file below `folder` with what it holds, by its path below the folder.
std::map<QString, std::string> filesBelow(const QString& folder)
{
    std::map<QString, std::string> files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        files[path.mid(folder.size())] = tw::test::readFile(path.toStdString());
    }
    return files;
}

// The folders below `folder` that Qt makes for its QML and shader-program caches.
QStringList cacheFoldersBelow(const std::string& folder)
{
    QStringList found;
    QDirIterator entries(QString::fromStdString(folder), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QString name = entries.fileName();
        if (name == QLatin1String("qmlcache") || name.startsWith(QLatin1String("qtshadercache")))
            found << path;
    }
    return found;
}

// The program's main screen drawn through OpenGL, so that it compiles shader programs too. Under the
// sanitizers the software OpenGL driver's many allocations, none of them ours, would be unwound
// slowly for the leak checker's suppressions: the checker is off in that process.
const QStringList kOpenGlScene{"QT_QUICK_BACKEND=", "QMLSCENE_DEVICE=", "LSAN_OPTIONS=detect_leaks=0"};

class CodeInTheUsersFolders : public ElevatedInUsersFolders {
protected:
    // What the program leaves in a home's cache folder when the user starts it himself: the
    // main screen's compiled units and shader programs, under the names Qt looks them up by.
    // Made in a home of the test's own, then planted in the user's, as his own files.
    void plantTheCachesOfTheUsersOwnStart()
    {
        const QString scratchHome = QString::fromStdString(platform::Paths::home()) + "/own-start";
        ASSERT_TRUE(QDir().mkpath(scratchHome));
        const QString unitsFolder = scratchHome + "/.cache/kelvor/Tarnwell/qmlcache";
        const QString unit = unitsFolder + "/" + cachedUnitName(colorOverlaySource());
        ASSERT_FALSE(display.name.isEmpty()) << "Xvfb did not start";
        start(TW_DEMO_MACHINE, {},
              kOpenGlScene + QStringList{"HOME=" + scratchHome, "XDG_CACHE_HOME=", "DISPLAY=" + display.name,
                                         "QT_QPA_PLATFORM=xcb", "DBUS_SESSION_BUS_ADDRESS=disabled:"});
        const auto shaderFolders = [&] {
            return QDir(scratchHome + "/.cache").entryList({"qtshadercache*"}, QDir::Dirs);
        };
        for (int waited = 0;
             waited < 600 &&
             !(QFileInfo::exists(unit) && !shaderFolders().isEmpty() &&
               !QDir(scratchHome + "/.cache/" + shaderFolders().first()).entryList(QDir::Files).isEmpty());
             ++waited)
            process.waitForFinished(100);
        process.kill();
        process.waitForFinished(10000);
        // The name the engine looked the unit up by, and wrote it under.
        ASSERT_TRUE(QFileInfo::exists(unit)) << "no unit for " << colorOverlaySource().toStdString() << " in "
                                             << QDir(unitsFolder).entryList(QDir::Files).join(' ').toStdString();
        ASSERT_FALSE(shaderFolders().isEmpty()) << "no shader programs were cached";

        for (const QString& folder : {QStringLiteral("/kelvor"), "/" + shaderFolders().first()}) {
            for (const auto& [below, content] : filesBelow(scratchHome + "/.cache" + folder)) {
                const std::string planted = userHome + "/.cache" + (folder + below).toStdString();
                ASSERT_NO_FATAL_FAILURE(writeUsersFile(planted, content));
                plantedFiles[QString::fromStdString(planted)] = content;
            }
        }
    }

    std::map<QString, std::string> plantedFiles;
};

struct CacheCase {
    const char* name;
    bool planted;
    QStringList environment;
};

void PrintTo(const CacheCase& c, std::ostream* out)
{
    *out << c.name;
}

class UsersCacheFolder : public CodeInTheUsersFolders, public ::testing::WithParamInterface<CacheCase> {};

// The user's compiled units and shader programs, planted where and as the user's own start leaves
// them, are never looked at, even when the environment forces the QML cache on; and no cache folder
// is made in the user's folders. The elevated instance runs the main screen (the user an
// administrator) drawn through OpenGL.
TEST_P(UsersCacheFolder, IsNeitherReadNorWritten)
{
    if (GetParam().planted) {
        ASSERT_NO_FATAL_FAILURE(plantTheCachesOfTheUsersOwnStart());
    }
    startElevated(watchFileCalls(true) + kOpenGlScene + GetParam().environment);
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();

    QStringList touched = watchedCalls().filter(QRegularExpression("/(qmlcache|qtshadercache)"));
    const int calls = touched.size();
    touched.removeDuplicates();
    EXPECT_TRUE(touched.isEmpty()) << calls << " file calls in the user's caches, these different:\n"
                                   << touched.mid(0, 30).join('\n').toStdString();
    QStringList made = cacheFoldersBelow(userHome) + cacheFoldersBelow(userTemp);
    for (const auto& [file, content] : plantedFiles) {
        EXPECT_EQ(tw::test::readFile(file.toStdString()), content) << file.toStdString();
        for (QString folder = QFileInfo(file).path(); folder.size() > int(userHome.size());
             folder = QFileInfo(folder).path())
            made.removeAll(folder);
    }
    EXPECT_TRUE(made.isEmpty()) << "cache folders made: " << made.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Caches, UsersCacheFolder,
    ::testing::Values(CacheCase{"NothingPlanted", false, {}}, CacheCase{"UnitsAndProgramsPlanted", true, {}},
                      CacheCase{"UnitsAndProgramsPlantedCacheForced", true, {"QML_FORCE_DISK_CACHE=1"}}),
    [](const ::testing::TestParamInfo<CacheCase>& info) { return std::string(info.param.name); });

// A Qt Quick Controls style in the user's folder, named in the environment the instance was
// started with: the window keeps the system's style and never looks into the user's.
TEST_F(CodeInTheUsersFolders, AControlsStyleTheEnvironmentNamesIsNotLookedInto)
{
    const std::string style = userHome + "/style/Planted";
    for (const char* control : {"ApplicationWindowStyle.qml", "ButtonStyle.qml", "Button.qml"})
        ASSERT_NO_FATAL_FAILURE(writeUsersFile(style + "/" + control, "import QtQuick 2.15\nItem {}\n"));
    startElevated(watchFileCalls(true) << "QT_QUICK_CONTROLS_STYLE=" + QString::fromStdString(style));
    EXPECT_TRUE(runThenEnd()) << printed().right(4000).toStdString();

    const QStringList into = watchedCalls().filter(
        QRegularExpression(" " + QRegularExpression::escape(QString::fromStdString(userHome + "/style")) + "(/|$)"));
    EXPECT_TRUE(into.isEmpty()) << into.size() << " file calls in the planted style:\n"
                                << into.mid(0, 20).join('\n').toStdString();
}

// What a style, a driver, a configuration or a cache of the user's holds where the environment
// names it: Qt Quick Controls 1 and 2 styles that would replace the window and its tip, graphics
// drivers, logging rules, fonts and MIME types, and the configuration files that the libraries
// started before the program's main read. Paths below the user's folder "planted/"; a value "@"
// stands for that folder.
struct PlantedPlace {
    const char* variable;
    std::string value;
    std::map<std::string, std::string> files;
};

std::vector<PlantedPlace> plantedPlaces()
{
    const std::string item = "import QtQuick 2.15\nRectangle { color: \"magenta\" }\n";
    const std::string style1 = "import QtQuick 2.15\nimport QtQuick.Controls.Styles 1.4 as Base\n"
                               "Base.ApplicationWindowStyle { panel: Rectangle { color: \"magenta\" } }\n";
    const std::string style2 = "import QtQuick 2.15\nimport QtQuick.Templates 2.15 as T\n"
                               "T.ToolTip { background: Rectangle { color: \"magenta\" } }\n";
    const std::string rules = "[Rules]\n*=true\n";
    return {
        {"QT_QUICK_CONTROLS_1_STYLE",
         "@/controls1/Planted",
         {{"controls1/Planted/ApplicationWindowStyle.qml", style1}, {"controls1/Planted/ButtonStyle.qml", item}}},
        {"QT_QUICK_CONTROLS_CONF",
         "@/qtquickcontrols2.conf",
         {{"qtquickcontrols2.conf", "[Controls]\nStyle=@/controls2/Planted\n"},
          {"controls2/Planted/ToolTip.qml", style2}}},
        {"QT_QUICK_CONTROLS_STYLE", "@/controls2/Planted", {{"controls2/Planted/Button.qml", item}}},
        {"QT_QUICK_CONTROLS_STYLE_PATH", "@/styles", {{"styles/Planted/ToolTip.qml", style2}}},
        {"QT_STYLE_OVERRIDE", "@/widgets/Planted", {{"widgets/Planted/qplanted.so", "not a plugin"}}},
        {"LIBGL_DRIVERS_PATH", "@/dri", {{"dri/swrast_dri.so", "not a driver"}}},
        {"__EGL_VENDOR_LIBRARY_DIRS",
         "@/egl",
         {{"egl/50_planted.json",
           R"({"file_format_version": "1.0.0", "ICD": {"library_path": "@/egl/libEGL_planted.so"}})"},
          {"egl/libEGL_planted.so", "not a library"}}},
        {"XDG_CACHE_HOME",
         "@/cache",
         {{"cache/mesa_shader_cache/index", "not an index"},
          {"cache/kelvor/Tarnwell/qmlcache/planted.qmlc", "not a unit"}}},
        {"XDG_CONFIG_HOME",
         "@/config",
         {{"config/QtProject/qtlogging.ini", rules},
          {"config/fontconfig/fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>@/fonts</dir></fontconfig>\n"},
          {"fonts/planted.ttf", "not a font"}}},
        {"XDG_DATA_DIRS",
         "@/data",
         {{"data/mime/packages/planted.xml", "<mime-info/>\n"}, {"data/fonts/planted.ttf", "not a font"}}},
        {"QT_LOGGING_CONF", "@/qtlogging.ini", {{"qtlogging.ini", rules}}},
        {"OPENSSL_CONF", "@/openssl.cnf", {{"openssl.cnf", "openssl_conf = planted\n"}}},
        {"TZ", ":@/zoneinfo/Planted", {{"zoneinfo/Planted", "not a zone"}}},
    };
}

std::string withPlantedFolder(std::string text, const std::string& folder)
{
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.size()))
        text.replace(at, 1, folder);
    return text;
}

// A user who is no administrator signs in with an administrator's name and password (through the
// PAM service and accounts of pam/), then takes every step of the window driver through the pages,
// a full-text tip among them, his compiled units and shader programs planted in his cache folder
// and his whole environment carrying what plantedPlaces() names: no file in the places named is
// opened, looked at or written, no file of code in his folders is looked at, and every call there
// is his. The window is pictured while the tip shows (kept in TW_SCREENSHOT_DIR when set).
TEST_F(CodeInTheUsersFolders, TheSignInAndEveryPageLoadNoCodeFromTheUsersFolders)
{
    ASSERT_NO_FATAL_FAILURE(plantTheCachesOfTheUsersOwnStart());
    const std::string planted = userHome + "/planted";
    QStringList named;
    for (const PlantedPlace& place : plantedPlaces()) {
        for (const auto& [file, content] : place.files)
            ASSERT_NO_FATAL_FAILURE(writeUsersFile(planted + "/" + file, withPlantedFolder(content, planted)));
        named << QString::fromLatin1(place.variable) + "=" +
                     QString::fromStdString(withPlantedFolder(place.value, planted));
    }
    const std::map<QString, std::string> plantedBefore = filesBelow(QString::fromStdString(planted));
    const std::string pictures = userHome.substr(0, userHome.rfind('/')) + "/pictures";
    ASSERT_TRUE(makeCaseFolder(pictures, 01777));
    const QString picture = QString::fromStdString(pictures + "/signed-in-window.png");

    program = TW_WINDOW_DRIVER;
    QStringList environment = watchFileCalls() + kOpenGlScene;
    environment << "LD_PRELOAD=libpam_wrapper.so:libnss_wrapper.so:" + QStringLiteral(TW_FILE_CALL_WATCH)
                << "PAM_WRAPPER=1"
                << "PAM_WRAPPER_SERVICE_DIR=" + QStringLiteral(TW_PAM_SERVICES)
                << "NSS_WRAPPER_PASSWD=" + QStringLiteral(TW_PAM_ACCOUNTS) + "/passwd"
                << "NSS_WRAPPER_GROUP=" + QStringLiteral(TW_PAM_ACCOUNTS) + "/group"
                << "PAM_WRAPPER_DISABLE_DEEPBIND=1"
                << "UID_WRAPPER_DISABLE_DEEPBIND=1"
                << "NSS_WRAPPER_DISABLE_DEEPBIND=1"
                << "QML_FORCE_DISK_CACHE=1" << named;
    startElevated(environment, {"--sign-in", "alice", "alice-secret", "--picture", picture});
    ASSERT_TRUE(process.waitForFinished(150000)) << printed().right(4000).toStdString();
    EXPECT_EQ(process.exitCode(), 0) << printed().right(4000).toStdString();
    for (const char* step :
         {"an administrator signs in", "the window is pictured", "the window is closed"})
        EXPECT_TRUE(printed().contains(QStringLiteral("done: ") + step)) << step << "\n"
                                                                         << printed().right(4000).toStdString();
    EXPECT_TRUE(QFileInfo(picture).size() > 0) << "the window was not pictured";
    if (const QString kept = qEnvironmentVariable("TW_SCREENSHOT_DIR"); !kept.isEmpty() && QFileInfo::exists(picture)) {
        QFile::remove(kept + "/" + QFileInfo(picture).fileName());
        QFile::copy(picture, kept + "/" + QFileInfo(picture).fileName());
    }

    expectEveryWatchedCallTheUsers();
    // The file dialog lists the home folder's names, "planted" among them: no look inside.
    QStringList inPlanted = watchedCalls().filter(
        QRegularExpression(" " + QRegularExpression::escape(QString::fromStdString(planted)) + "/"));
    const int plantedCalls = inPlanted.size();
    inPlanted.removeDuplicates();
    EXPECT_TRUE(inPlanted.isEmpty()) << plantedCalls << " file calls in the places the environment names:\n"
                                     << inPlanted.mid(0, 30).join('\n').toStdString();
    QStringList changed;
    const std::map<QString, std::string> plantedAfter = filesBelow(QString::fromStdString(planted));
    for (const auto& [file, content] : plantedAfter) {
        const auto before = plantedBefore.find(file);
        if (before == plantedBefore.end() || before->second != content)
            changed << file;
    }
    for (const auto& [file, content] : plantedBefore)
        if (!plantedAfter.count(file))
            changed << file;
    EXPECT_TRUE(changed.isEmpty()) << "written in the places the environment names: "
                                   << changed.join(' ').toStdString();
    QStringList code =
        watchedCalls().filter(QRegularExpression("/(qmlcache|qtshadercache)/|^\\d+ \\S*open\\S* "
                                                 ".*(qtquickcontrols2\\.conf|/qmldir|\\.(qml|qmlc|js|jsc|mjs|so))$"));
    const int calls = code.size();
    code.removeDuplicates();
    EXPECT_TRUE(code.isEmpty()) << calls << " file calls on code in the user's folders, these different:\n"
                                << code.mid(0, 30).join('\n').toStdString();
    for (const auto& [file, content] : plantedFiles)
        EXPECT_EQ(tw::test::readFile(file.toStdString()), content) << file.toStdString();
}

} // namespace
